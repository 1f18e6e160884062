#pragma once

#include <QObject>
#include <QSize>

// Takes a window's pictures as a pane would, and checks the order in which they come.
class FakePane : public QObject {
    Q_OBJECT

public:
    explicit FakePane(int window);

    [[nodiscard]] bool waitForPictures(int more);
    double brightness() const;
    // The mean difference of a pixel from an earlier picture's, 0 to 255.
    double distanceTo(const QByteArray& earlierLuma) const;

    bool isShowing = false;
    int pictureCount = 0;
    QSize size;
    QByteArray luma;

public slots:
    void slot_BufferChange(ulong address, int width, int height, int byteCount);
};
