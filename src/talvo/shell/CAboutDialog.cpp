#include "CAboutDialog.h"

#include "CAppVersionInfo.h"
#include "CStyleManager.h"
#include "Form.h"

#include <QCoreApplication>

namespace {

constexpr int kLogoSize = 80;

QString link(const QString& address)
{
    return address.isEmpty() ? QString() : QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped());
}

} // namespace

CAboutDialog::CAboutDialog(QWidget* parent)
    : CBoxDialog("CAboutDialog", parent, CloseButton)
{
    setWindowTitle(QCoreApplication::applicationName());
    setFixedSize(316, 299);

    const auto line = [this](const QString& text, const QString& name) {
        auto* label = form::make<QLabel>(name, text, this);
        label->setAlignment(Qt::AlignCenter);
        label->setHidden(text.isEmpty());
        return label;
    };

    auto* logo = form::make<QLabel>("labelLogo");
    logo->setPixmap(CStyleManager::icon("/icons/talvo.png").pixmap(kLogoSize));
    logo->setAlignment(Qt::AlignCenter);
    logo->setMinimumHeight(kLogoSize);

    const sVersionInfo& version = CAppVersionInfo::Instance()->versionInfo();
    QLabel* email = line(version.email, "labelEmail");
    email->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel* homePage = line(link(version.homepage), "labelHomePage");
    homePage->setOpenExternalLinks(true);

    form::fill(this, form::column({
                         form::stretch,
                         logo,
                         line(version.appName, "labelName"),
                         line(version.version, "labelVersion"),
                         line(version.releaseDate.toString("yyyyMMdd"), "labelReleaseDate"),
                         email,
                         homePage,
                         form::stretch,
                     }));
}
