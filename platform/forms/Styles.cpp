#include "sorvel/forms/Styles.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace Sorvel {

namespace {
// A style's icon made on first use. Reading an icon's file looks through every image format
// plugin first; Qt's menu bar makes its overflow button's icon as it is made, millions of
// instructions before the first drawing, for a button shown only when the menus do not fit.
class TIconOnDemand final : public QIconEngine {
public:
    TIconOnDemand(const QStyle* Style, QStyle::StandardPixmap Which, const QWidget* Widget)
        : FStyle(const_cast<QStyle*>(Style)), FWhich(Which), FWidget(const_cast<QWidget*>(Widget))
    {
    }

    QIconEngine* clone() const override { return new TIconOnDemand(*this); }
    QString key() const override { return QStringLiteral("TIconOnDemand"); }
    void paint(QPainter* P, const QRect& R, QIcon::Mode Mode, QIcon::State State) override
    {
        Icon().paint(P, R, Qt::AlignCenter, Mode, State);
    }
    QPixmap pixmap(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().pixmap(Size, Mode, State);
    }
    QSize actualSize(const QSize& Size, QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().actualSize(Size, Mode, State);
    }
    QList<QSize> availableSizes(QIcon::Mode Mode, QIcon::State State) override
    {
        return Icon().availableSizes(Mode, State);
    }
    bool isNull() override { return Icon().isNull(); }

private:
    const QIcon& Icon()
    {
        if (!FMade) {
            if (FStyle) FIcon = FStyle->standardIcon(FWhich, nullptr, FWidget);
            FMade = true;
        }
        return FIcon;
    }

    // QPointer takes no const class.
    QPointer<QStyle> FStyle;
    QStyle::StandardPixmap FWhich;
    QPointer<QWidget> FWidget;
    QIcon FIcon;
    bool FMade = false;
};

class TApplicationStyle final : public QProxyStyle {
public:
    TApplicationStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

    QIcon standardIcon(StandardPixmap Which, const QStyleOption* Option, const QWidget* Widget) const override
    {
        if (Which == SP_ToolBarHorizontalExtensionButton && !Option)
            return QIcon(new TIconOnDemand(baseStyle(), Which, Widget));
        return QProxyStyle::standardIcon(Which, Option, Widget);
    }
};
}  // namespace

QStyle* CreateApplicationStyle() { return new TApplicationStyle; }

QStyle* PlatformStyle()
{
    static QPointer<QStyle> Fusion;
    const QStyle* Current = QApplication::style();
    if (!Current || dynamic_cast<const TApplicationStyle*>(Current) ||
        Current->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
        return nullptr;
    if (!Fusion) {
        Fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (Fusion) Fusion->setParent(qApp);  // freed with the application
    }
    return Fusion;
}

}  // namespace Sorvel
