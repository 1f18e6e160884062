#pragma once

#include <QProxyStyle>

// Fusion, with the few things skinned that a style sheet cannot reach.
class SkinStyle : public QProxyStyle {
public:
    SkinStyle();

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};
