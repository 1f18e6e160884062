#include "Program.h"

#include "CGlobalData.h"
#include "CGlobalLogic.h"
#include "CLoginDlg.h"
#include "CMainIni.h"
#include "CModelManager.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"
#include "Paths.h"

#include <QApplication>
#include <QFileInfo>

namespace {

QString soundFolder(const QString& language)
{
    const QString own = Paths::inProgramFolder("sound/" + language);
    return (QFileInfo(own).isDir() && !language.isEmpty() ? own : Paths::inProgramFolder("sound/en_US")) + '/';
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
    const QString language = CMainIni::currentLanguage();
    const QString stem = Paths::inProgramFolder("translations") + '/' + language;
    m_ownTexts.load(stem + ".qm");
    m_qtTexts.load(stem + "_Qt.qm");
    QApplication::installTranslator(&m_ownTexts);
    QApplication::installTranslator(&m_qtTexts);
    CGlobalData::Instance()->SetSoundPath(soundFolder(language));
}

bool Program::logIn()
{
    CLoginDlg dialog;
    return (CMainIni::isAutoLogin() && dialog.onAccept()) || dialog.exec() == QDialog::Accepted;
}
