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

namespace {

// The file or folder of the chosen language; of English when that language has none.
QString localised(const QString& pattern)
{
    const QString language = CMainIni::currentLanguage();
    const QString own = Paths::inProgramFolder(pattern.arg(language));
    return !language.isEmpty() && QFileInfo::exists(own) ? own : Paths::inProgramFolder(pattern.arg("English"));
}

} // namespace

Program::Program()
{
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
    CGlobalData::Instance()->SetSoundPath(localised("sound/%1") + '/');
}

bool Program::logIn()
{
    CLoginDlg dialog;
    return (CMainIni::isAutoLogin() && dialog.onAccept()) || dialog.exec() == QDialog::Accepted;
}
