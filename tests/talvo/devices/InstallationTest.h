#pragma once

#include "CGlobalLogic.h"
#include "CModelManager.h"
#include "Interaction.h"
#include "Waiting.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

class QAbstractItemView;

// The facade and the models over a simulated site, in an application folder of their own, with the administrator
// logged in.
class InstallationTest : public testing::Test {
protected:
    // Takes the text of a site file, and waits until the devices that it marks as stored have had their first answer.
    void start(const QByteArray& site = {});
    void restart();
    // Takes effect while the client runs.
    void writeSite(const QByteArray& site);
    void TearDown() override;

    static CGlobalLogic& logic() { return *CGlobalLogic::Instance(); }
    static CModelManager& models() { return *CModelManager::Instance(); }

    // 0 when no stored device has the name.
    static long idOf(const QString& name);
    static Halden_DeviceInfo stored(long deviceId);
    static QString cell(ModelType table, long deviceId, int column);
    static QString statusOf(long deviceId) { return cell(MT_ADDED_DEVICES, deviceId, AddedColumn::Status); }
    static QStringList column(ModelType table, int column);

    // The notices shown since the last call.
    QStringList takeNotices() { return m_toasts.take(); }

    QTemporaryDir m_folder;

private:
    static void logIn();
    static void shutDown();

    Toasts m_toasts;
};

// The texts of an item's children; none for a null item.
QStringList childTexts(const QStandardItem* item);
bool showsIcon(const QStandardItem* item, const QString& name);
void clickRow(QAbstractItemView* view, const QModelIndex& index, Qt::MouseButton button = Qt::LeftButton);
void doubleClickRow(QAbstractItemView* view, const QModelIndex& index);
