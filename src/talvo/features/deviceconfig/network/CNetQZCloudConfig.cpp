#include "CNetQZCloudConfig.h"

#include "CloudCodePicture.h"
#include "Form.h"

#include <QApplication>

namespace {

constexpr QSize kCodeSize(145, 145);

struct Status {
    const char* text;
    Qt::GlobalColor colour; // transparent for the skin's own text colour
};

// White would vanish on a light skin, so "Disabled" takes the text colour of the skin.
constexpr Status kStatuses[] = {
    {QT_TRANSLATE_NOOP("CNetQZCloudConfig", "Disabled"), Qt::transparent},
    {QT_TRANSLATE_NOOP("CNetQZCloudConfig", "Detecting DNS"), Qt::red},
    {QT_TRANSLATE_NOOP("CNetQZCloudConfig", "Connecting"), Qt::yellow},
    {QT_TRANSLATE_NOOP("CNetQZCloudConfig", "Connected"), Qt::green},
};

QLabel* caption(const QString& text, const QString& name)
{
    QLabel* label = form::label(text, name);
    label->setMinimumSize(115, 20);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QLabel* picture(const QString& name)
{
    QLabel* label = form::label({}, name);
    label->setFixedSize(kCodeSize);
    return label;
}

} // namespace

CNetQZCloudConfig::CNetQZCloudConfig(QWidget* parent)
    : ConfigPage("CNetQZCloudConfig", parent)
    , m_statusCaption(form::label(tr("Quillet Status:"), "labelQuilletStatusText"))
    , m_status(form::label(tr("Connect"), "labelQuilletStatus"))
    , m_iPhoneCode{caption(tr("iPhone APP"), "labeliPhoneAPPQRCodeText"), picture("labeliPhoneAPPQRCode")}
    , m_androidCode{caption(tr("Android APP"), "labelAndroidAPPQRCodeText"), picture("labelAndroidAPPQRCode")}
    , m_idCode{caption(tr("Quillet ID"), "labelSnQRCodeText"), picture("labelSnQRCode")}
{
    auto& form = fields();
    // The device's MTU has a row that stays hidden; it goes back as it came.
    auto& mtu = form.number(tr("MTU"), record().cloud.mtu, "lineEditMTU").range(0, 65535);
    QLabel* unit = form::label(tr("Bytes"), "label_2");
    auto& enable = form.check(tr("Enable"), record().cloud.enable, "checkBoxEnabe").enables({mtu});
    m_statusCaption->setMinimumSize(115, 20);
    m_status->setMinimumSize(115, 20);

    QGridLayout* codes = form::grid({
        {form::stretch, m_iPhoneCode.caption, m_androidCode.caption, m_idCode.caption, form::stretch},
        {form::stretch, m_iPhoneCode.picture, m_androidCode.picture, m_idCode.picture, form::stretch},
    });
    codes->setHorizontalSpacing(30);
    codes->setContentsMargins(0, 50, 0, 0);
    QHBoxLayout* mtuRow = form::row({mtu.label(), mtu, unit, form::stretch});
    setForm(form::column({
        enable.control(),
        mtuRow,
        form::row({m_statusCaption, m_status, form::stretch}),
        codes,
    }));
    for (QWidget* hidden : Widgets{mtu.label(), mtu, unit})
        hidden->hide();
}

void CNetQZCloudConfig::fill()
{
    showStatus();
    const std::pair<long, int> shown(selection().deviceId, selection().channel);
    if (record().codeCount <= 0) {
        if (m_codesOf != shown) {
            for (const CodeLabels* labels : {&m_iPhoneCode, &m_androidCode, &m_idCode})
                labels->picture->clear();
        }
        return;
    }
    m_codesOf = shown;
    showCode(m_iPhoneCode, record().iPhoneAppCode);
    showCode(m_androidCode, record().androidAppCode);
    showCode(m_idCode, record().idCode);
}

void CNetQZCloudConfig::showStatus()
{
    const bool valid = record().statusValid > 0;
    m_statusCaption->setVisible(valid);
    m_status->setVisible(valid);
    if (!valid)
        return;
    const int status = record().connectStatus;
    if (status < 0 || status >= int(std::size(kStatuses))) {
        m_status->clear();
        return;
    }
    QPalette palette = m_status->palette();
    const Qt::GlobalColor colour = kStatuses[status].colour;
    palette.setColor(QPalette::WindowText,
                     colour == Qt::transparent ? QApplication::palette(m_status).color(QPalette::WindowText) : colour);
    m_status->setPalette(palette);
    m_status->setText(tr(kStatuses[status].text));
}

void CNetQZCloudConfig::showCode(const CodeLabels& labels, const tagHalden_DimenCode& code)
{
    // A code of no modules is one the device did not send: its picture would be a bare white square.
    const QImage image = code.size > 0 ? cloudCodePicture(code) : QImage();
    labels.caption->setVisible(!image.isNull());
    labels.picture->setVisible(!image.isNull());
    labels.picture->setPixmap(
        image.isNull() ? QPixmap()
                       : QPixmap::fromImage(image.scaled(kCodeSize, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}
