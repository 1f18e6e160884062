#include "Program.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CLoginDlg.h"
#include "CMainIni.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "CVideoFrame.h"
#include "FancyMessageBox.h"
#include "Paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <malloc.h>

namespace {

// The file or folder of the chosen language; of English when that language has none.
QString localised(const QString& pattern)
{
    const QString language = CMainIni::currentLanguage();
    const QString own = Paths::inProgramFolder(pattern.arg(language));
    return !language.isEmpty() && QFileInfo::exists(own) ? own : Paths::inProgramFolder(pattern.arg("English"));
}

// Every stream that starts brings new threads and picture buffers. Left to itself, glibc spreads those over eight
// heaps a core and keeps the high-water mark of each, so that a tour makes the program grow by megabytes a minute.
void keepHeapCompact()
{
    mallopt(M_ARENA_MAX, 4);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // the default, which rises unless it is set
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    timer->start(std::chrono::seconds(30));
}

} // namespace

Program::Program()
{
    keepHeapCompact();
    QApplication::setApplicationName(QFileInfo(QApplication::applicationFilePath()).fileName());
    QApplication::addLibraryPath(Paths::inProgramFolder("plugins"));
    QApplication::setCursorFlashTime(0);
    chooseLanguage();
    CStyleManager::loadStyles();
    CStyleManager::applyToApplication();

    // The toast must live on this thread before the library's threads can ask for one.
    FancyMessageBox* toast = FancyMessageBox::Instance();
    CModelManager::Instance();
    CGlobalLogic::Instance()->setVideoDataEndCallback(&CVideoFrame::VideoDataEndCallback);
    QObject::connect(CGlobalLogic::Instance(), &CGlobalLogic::notice, toast, &FancyMessageBox::showMessage);
}

Program::~Program()
{
    CGlobalLogic::Uninstance();
    CMainIni::saveData();
    CModelManager::Uninstance();
    CGlobalData::UnInstance();
    FancyMessageBox::UnInstance();
}

void Program::chooseLanguage()
{
    m_ownTexts.load(localised("translations/%1.qm"));
    m_qtTexts.load(localised("translations/%1_Qt.qm"));
    QApplication::installTranslator(&m_ownTexts);
    QApplication::installTranslator(&m_qtTexts);
    // Qt's own widgets, such as a date edit's calendar, name months and days in it too.
    if (const QString locale = m_ownTexts.language(); !locale.isEmpty())
        QLocale::setDefault(QLocale(locale));
    CGlobalData::Instance()->SetSoundPath(localised("sound/%1") + '/');
}

bool Program::logIn()
{
    CLoginDlg dialog;
    return (CMainIni::isAutoLogin() && dialog.onAccept()) || dialog.exec() == QDialog::Accepted;
}
