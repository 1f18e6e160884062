// The floating window with the four colour sliders of a pane. Values run from 1 to 128, with 64 as neutral.
#pragma once

#include <QFrame>

class QGridLayout;
class QSlider;

class CColorControlWidget : public QFrame {
    Q_OBJECT

public:
    explicit CColorControlWidget(QWidget* parent);

    // Moves the sliders without emitting anything.
    void setCurrentColor(int brightness, int contrast, int saturation, int hue);

signals:
    void colorChanged(int brightness, int contrast, int saturation, int hue);
    void defaultColor();
    void colorDefault(int brightness, int contrast, int saturation, int hue);

public slots:
    void onDefault();
    void onSetDefault();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSlider* addSlider(QGridLayout* grid, int row, const char* name, const QString& label);
    void reportColor();

    QSlider* m_chromaSlider; // brightness
    QSlider* m_hueSlider;
    QSlider* m_contrastSlider;
    QSlider* m_saturationSlider;
};
