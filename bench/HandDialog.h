#pragma once
// Our calendar dialog as a Qt programmer would write it by hand, widget for widget: the same
// 17 widgets at the same places (the extra button, the prompt and the label that measures a
// button's caption are made only when used, so not here), the same fonts, glyphs and hints
// (shown as tooltips and spoken as the buttons' names, as ours are), and a 7 x 7 grid painted
// the way ours is. The fair comparison for the cost of building a dialog from its stored layout.
//
// What is kept across dialogs is what a careful programmer keeps, and what ours keeps too: the
// two fonts and the four glyph icons, made once per process (ours keeps its decoded pictures,
// its parsed layout and its label sizes). A new icon per dialog would also be new to Qt's pixmap
// cache, which would then hold the style's drawings of every dialog ever shown. The widgets,
// their texts and their geometry are made anew for each dialog, as ours are.
#include <QBitmap>
#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

// The fonts and glyph icons of every hand-written dialog of the process; freed with the
// application, before Qt's font and pixmap caches go.
struct HandResources {
    QFont Bold{QStringLiteral("Liberation Sans")}, Small{QStringLiteral("Liberation Sans")};
    struct Glyph {
        QIcon Icon;
        QSize Size;
    };
    QHash<QString, Glyph> Glyphs;

    HandResources()
    {
        Bold.setPixelSize(13);
        Bold.setBold(true);
        Small.setPixelSize(11);
    }
    static HandResources& Get()
    {
        static HandResources* Kept = nullptr;
        if (!Kept) {
            Kept = new HandResources;
            qAddPostRoutine([] {
                delete Kept;
                Kept = nullptr;
            });
        }
        return *Kept;
    }
    // The first of Count images in a picture's strip, its bottom-left colour drawn transparent.
    const Glyph& GlyphOf(const QString& Picture, int Count)
    {
        auto It = Glyphs.find(Picture);
        if (It != Glyphs.end()) return *It;
        QPixmap Strip(Picture);
        QPixmap Image = Strip.copy(0, 0, Strip.width() / Count, Strip.height());
        const QImage Pixels = Image.toImage();
        Image.setMask(
            QBitmap::fromImage(Pixels.createMaskFromColor(Pixels.pixel(0, Pixels.height() - 1), Qt::MaskOutColor)));
        return *Glyphs.insert(Picture, {QIcon(Image), Image.size()});
    }
};

class HandGrid : public QWidget {
public:
    HandGrid(QDate Date, QWidget* Parent) : QWidget(Parent), Date(Date)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
        const QPalette& Pal = palette();
        QPainter P(this);
        P.fillRect(rect(), Pal.color(QPalette::Base));
        const int W = (width() - 6) / 7, H = (height() - 6) / 7;
        const QColor LineColor(0xC0, 0xC0, 0xC0);
        for (int i = 1; i < 7; ++i) P.fillRect(i * (W + 1) - 1, 0, 1, 7 * (H + 1) - 1, LineColor);
        for (int i = 1; i < 7; ++i) P.fillRect(0, i * (H + 1) - 1, 7 * (W + 1) - 1, 1, LineColor);
        const int Offset = QDate(Date.year(), Date.month(), 1).dayOfWeek() % 7;  // Sunday first
        for (int Row = 0; Row < 7; ++Row)
            for (int Col = 0; Col < 7; ++Col) {
                const QRect R(Col * (W + 1), Row * (H + 1), W, H);
                QColor Ink = Pal.color(QPalette::Text);
                QString Text;
                if (Row == 0) {
                    P.fillRect(R, Pal.color(QPalette::Button));
                    P.setPen(Pal.color(QPalette::Light));
                    P.drawLine(R.topLeft(), R.topRight());
                    P.drawLine(R.topLeft(), R.bottomLeft());
                    P.setPen(Pal.color(QPalette::Dark));
                    P.drawLine(R.bottomLeft(), R.bottomRight());
                    P.drawLine(R.topRight(), R.bottomRight());
                    Text = QString::fromLatin1(Days[Col]);
                } else {
                    const int Day = (Row - 1) * 7 + Col - Offset + 1;
                    if (Day < 1 || Day > Date.daysInMonth()) continue;
                    if (Day == Date.day()) {
                        P.fillRect(R, Pal.color(QPalette::Highlight));
                        Ink = Pal.color(QPalette::HighlightedText);
                    }
                    Text = QString::number(Day);
                }
                P.setPen(Ink);
                P.drawText(R, Qt::AlignCenter, Text);
            }
    }

private:
    QDate Date;
};

class HandDialog : public QDialog {
public:
    explicit HandDialog(QDate Date)
    {
        setWindowTitle(QStringLiteral("Calendar Test Bed"));
        setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
        setFixedSize(207, 217);
        HandResources& Kept = HandResources::Get();
        const QFont &Bold = Kept.Bold, &Small = Kept.Small;
        setFont(Bold);

        for (int X : {8, 32, 152, 168}) {
            auto* Dummy = new QLabel(QStringLiteral("0"), this);
            Dummy->setGeometry(X, 192, 8, 16);
            Dummy->hide();
        }
        auto* Panel = new QWidget(this);
        Panel->setGeometry(0, 0, 209, 185);
        auto* Heading = new QLabel(Panel);
        Heading->setGeometry(8, 8, 193, 17);
        Heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Heading->setText(QLocale::c().toString(Date, QStringLiteral("MMMM d, yyyy")));
        auto* Grid = new HandGrid(Date, Panel);
        Grid->setGeometry(8, 32, 190, 100);
        Grid->setFont(Small);
        Grid->setToolTip(QString());

        Button(Panel, "Prev Mo", QString(), "Go back 1 month", {8, 136, 57, 17}, Small);
        Button(Panel, "", QStringLiteral(":/pictures/prevday.bmp"), "Go back 1 day", {72, 136, 33, 17}, Bold);
        Button(Panel, "", QStringLiteral(":/pictures/nextday.bmp"), "Go forward 1 day", {104, 136, 33, 17}, Bold);
        Button(Panel, "Next Mo", QString(), "Go forward 1 month", {144, 136, 57, 17}, Small);
        Button(Panel, "Prev Yr", QString(), "Go back 1 year", {8, 160, 57, 17}, Small);
        Button(Panel, "Today", QString(), "Go to today", {72, 160, 65, 17}, Small);
        Button(Panel, "Next Yr", QString(), "Go forward 1 year", {144, 160, 57, 17}, Small);
        QPushButton* Ok =
            Button(this, "", QStringLiteral(":/pictures/okcheck.bmp"), "Accept this date", {60, 186, 37, 25}, Bold, 2);
        Ok->setDefault(true);
        connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
        QPushButton* Cancel = Button(this, "", QStringLiteral(":/pictures/cancelx.bmp"), "Cancel date assignment",
                                     {108, 186, 37, 25}, Bold, 2);
        connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
        Grid->setFocus();
    }

private:
    // A push button showing the first of Count images of a picture's strip.
    QPushButton* Button(QWidget* Parent, const char* Text, const QString& Picture, const char* Hint, QRect Geometry,
                        const QFont& Font, int Count = 1)
    {
        auto* B = new QPushButton(QString::fromLatin1(Text), Parent);
        B->setGeometry(Geometry);
        B->setFont(Font);
        B->setToolTip(QString::fromLatin1(Hint));
        B->setAccessibleName(QString::fromLatin1(Hint));
        B->setAutoDefault(false);
        if (!Picture.isEmpty()) {
            const HandResources::Glyph& Glyph = HandResources::Get().GlyphOf(Picture, Count);
            B->setIcon(Glyph.Icon);
            B->setIconSize(Glyph.Size);
        }
        return B;
    }
};
