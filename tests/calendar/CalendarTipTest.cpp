// A marked day's note as the grid's tooltip, read as a person reads it.
#include "tests/calendar/CalendarFixture.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <vector>

namespace {

class CalendarTip : public CalendarFixture {
protected:
    void SetUp() override
    {
        CalendarFixture::SetUp();
        UseDialogFont();
        ShowForm();
    }
};

// The tooltip showing, as a person reads it (rich text as drawn, pictures as U+FFFC), and its size.
struct TShownTip {
    QString Text;
    QSize Size;
};

TShownTip ShownTip()
{
    for (QWidget* W : QApplication::topLevelWidgets())
        if (W->objectName() == QLatin1String("qtooltip_label") && W->isVisible()) {
            auto* Label = static_cast<QLabel*>(W);
            QString Text = Label->text();
            if (Label->textFormat() == Qt::RichText ||
                (Label->textFormat() == Qt::AutoText && Qt::mightBeRichText(Text))) {
                QTextDocument Document;
                Document.setHtml(Text);
                Text = Document.toPlainText();
            }
            return {Text, Label->size()};
        }
    return {};
}

// A marked day's note is its tooltip, shown as written whatever it holds; other days have none.
TEST_F(CalendarTip, AMarkedDaysNoteIsItsTooltipAsPlainText)
{
    QTemporaryDir Folder;
    const QString Picture = Folder.filePath("picture.png");
    QImage(200, 200, QImage::Format_RGB32).save(Picture);
    auto TipAt = [&](int Day) {
        QToolTip::hideText();
        const QPoint P = DayCell(Day).center();
        QHelpEvent Event(QEvent::ToolTip, P, Grid()->mapToGlobal(P));
        QApplication::sendEvent(Grid(), &Event);
        return Event.isAccepted() ? ShownTip() : TShownTip();
    };
    Calendar->SetMark(EncodeDate(1992, 5, 26), "");
    EXPECT_EQ(TipAt(26).Text, "");
    EXPECT_EQ(TipAt(24).Text, "");
    Calendar->SetMark(EncodeDate(1992, 5, 25), "Whit Monday");
    const TShownTip OneLine = TipAt(25);
    EXPECT_EQ(OneLine.Text, "Whit Monday");
    const std::vector<String> Notes = {
        "<img src=\"" + Picture.toStdString() + "\"> 5 < 6",
        "<b>bold</b> &amp; <i>more",
        "  spaced    out",
        "first line\nsecond line",
    };
    for (const String& Note : Notes) {
        Calendar->SetMark(EncodeDate(1992, 5, 25), Note);
        const TShownTip Tip = TipAt(25);
        EXPECT_EQ(Tip.Text.toStdString(), Note);
        // No picture was read; a newline gives a second line.
        const int Lines = Note.find('\n') == String::npos ? 1 : 2;
        const int Tall = OneLine.Size.height() + (Lines - 1) * QFontMetrics(QToolTip::font()).lineSpacing();
        EXPECT_NEAR(Tip.Size.height(), Tall, 2) << Note;
    }
    QToolTip::hideText();
}

}  // namespace
