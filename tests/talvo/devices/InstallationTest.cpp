#include "InstallationTest.h"

#include "CGlobalData.h"
#include "CStyleManager.h"
#include "FancyMessageBox.h"

void InstallationTest::start(const QByteArray& site)
{
    qputenv("TALVO_HOME", QFile::encodeName(m_folder.filePath("home")));
    qputenv("TALVO_SITE", QFile::encodeName(m_folder.filePath("site.ini")));
    writeSite(site);
    CStyleManager::loadStyles();
    CStyleManager::applyToApplication();
    logIn();
}

void InstallationTest::restart()
{
    shutDown();
    logIn();
}

void InstallationTest::TearDown()
{
    shutDown();
    FancyMessageBox::UnInstance();
}

void InstallationTest::logIn()
{
    models();
    ASSERT_EQ(logic().userLogin("admin", "", AccountKind::Local, nullptr), 1);
    logic().updateDeviceList();
    logic().updateViewProjectList();
    logic().enableAutoModDeviceIP(false); // starts the logins
    ASSERT_TRUE(waitUntil([] { return !column(MT_ADDED_DEVICES, AddedColumn::Status).contains("Not Connnected"); }));
}

void InstallationTest::shutDown()
{
    models().StopJudgeDeviceStatusThread();
    CGlobalLogic::Uninstance();
    CModelManager::Uninstance();
    CGlobalData::UnInstance();
}

void InstallationTest::writeSite(const QByteArray& site)
{
    QSaveFile file(m_folder.filePath("site.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(site) == site.size() && file.commit());
}

long InstallationTest::idOf(const QString& name)
{
    const int row = column(MT_ADDED_DEVICES, AddedColumn::Name).indexOf(name);
    return models().getModel(MT_ADDED_DEVICES)->index(row, 0).data(ROLE_ID).toInt();
}

Halden_DeviceInfo InstallationTest::stored(long deviceId)
{
    Halden_DeviceInfo device;
    EXPECT_GT(logic().getDeviceInfo(deviceId, &device), 0);
    return device;
}

QString InstallationTest::cell(ModelType table, long deviceId, int column)
{
    const QStandardItem* first = models().findDeviceItem(table, deviceId);
    return first ? first->index().siblingAtColumn(column).data().toString() : QString();
}

QStringList InstallationTest::column(ModelType table, int column)
{
    QStringList texts;
    const QStandardItemModel* model = models().getModel(table);
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

QStringList childTexts(const QStandardItem* item)
{
    QStringList texts;
    for (int row = 0; item && row < item->rowCount(); ++row)
        texts << item->child(row)->text();
    return texts;
}

bool showsIcon(const QStandardItem* item, const QString& name)
{
    const QImage expected = CStyleManager::icon("/icons/" + name + ".png").pixmap(16).toImage();
    return !expected.isNull() && item->icon().pixmap(16).toImage() == expected;
}

void clickRow(QAbstractItemView* view, const QModelIndex& index, Qt::MouseButton button)
{
    QTest::mouseClick(view->viewport(), button, {}, view->visualRect(index).center());
}

void doubleClickRow(QAbstractItemView* view, const QModelIndex& index)
{
    clickRow(view, index);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}
