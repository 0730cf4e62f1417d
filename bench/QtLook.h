#pragma once
// The style and font of our forms, for the Qt programs they are compared with.
#include <QApplication>
#include <QFont>

inline void UseOurLook()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
    QFont Font(QStringLiteral("Liberation Sans"));
    Font.setPixelSize(13);
    Font.setBold(true);
    QApplication::setFont(Font);
}
