// Texts a person may type or paste into the main window's boxes: each either converts by the
// decimal rules and opens the dialog, or is reported in the error box as the box holds it; either
// way nothing else changes and the window keeps working.
#include "tests/program/ProgramFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextLayout>

using namespace Sorvel;

namespace Program {
namespace {

using Texts = std::vector<String>;

enum TBox { MonthBox, DayBox, YearBox };
// What the layout puts in the boxes.
const Texts Stored{"5", "23", "1992"};
// How the text gets into the box: typed key by key (a character off the keyboard's layout
// arrives as a key carrying that text), or pasted from the clipboard with Ctrl+V.
enum TEntry { Typed, Pasted };
// Where the error is read: the real error box, or the application's hook.
enum TWatch { RealBox, Hook };

struct THostile {
    String Name;
    TBox Box;
    String Entered;  // UTF-8
    TEntry How;
    String Holds;  // what the box holds afterwards
    // Either the exact error text, or the 16-bit value the box converts to and the dialog's heading.
    String Error{};
    int Value = 0;
    String Heading{};
    TWatch Watch = Hook;
    Texts Around = Stored;  // what the three boxes hold before, Box's own text aside
};

void PrintTo(const THostile& C, std::ostream* Out) { *Out << C.Name; }

const String TodayHeading = "August 15, 2001";

THostile Bad(String Name, TBox Box, String Entered, TEntry How = Typed, TWatch Watch = Hook)
{
    THostile C{.Name = std::move(Name), .Box = Box, .Entered = Entered, .How = How, .Holds = Entered};
    C.Error = "'" + Entered + "' is not a valid integer value.";
    C.Watch = Watch;
    return C;
}

// Several boxes bad at once: the first converted (year, month, day) is the one reported.
THostile BadAround(String Name, TBox Box, Texts Around)
{
    THostile C = Bad(std::move(Name), Box, Around[Box], Typed, RealBox);
    C.Around = std::move(Around);
    return C;
}

THostile Good(String Name, TBox Box, String Entered, int Value, String Heading, TEntry How = Typed)
{
    THostile C{.Name = std::move(Name), .Box = Box, .Entered = Entered, .How = How, .Holds = Entered};
    C.Value = Value;
    C.Heading = std::move(Heading);
    return C;
}

String Smiles(int Count)
{
    String S;
    for (int i = 0; i < Count; ++i) S += "\U0001F600";  // two UTF-16 units each
    return S;
}

std::vector<THostile> HostileTexts()
{
    const String Zeros251(251, '0');
    THostile Cut = Good("Digits256KeepsTheFirst255", YearBox, Zeros251 + "19925", 1992, "May 23, 1992", Pasted);
    Cut.Holds = Zeros251 + "1992";
    // The limit counts characters as the runtime does, not UTF-16 units.
    THostile CutEmoji = Bad("Emoji300KeepsTheFirst255", DayBox, Smiles(300), Pasted, RealBox);
    CutEmoji.Holds = Smiles(255);
    CutEmoji.Error = "'" + Smiles(255) + "' is not a valid integer value.";
    return {
        Bad("Empty", DayBox, "", Typed, RealBox),
        Bad("BlanksOnly", MonthBox, "   "),
        Bad("TrailingBlank", DayBox, "23 "),
        Bad("LeadingTab", MonthBox, "\t5", Pasted, RealBox),
        Bad("NoBreakSpace", DayBox, "\u00A023"),  // a blank, but not the space character
        Bad("LoneMinus", YearBox, "-"),
        Bad("SignsTwice", YearBox, "+-1992"),
        Bad("LoneDollar", MonthBox, "$"),
        Bad("DollarG", MonthBox, "$G"),
        Bad("HexBeyond32Bits", MonthBox, "$80000000"),
        Bad("Int32MaxPlusOne", YearBox, "2147483648"),
        Bad("Int32MinMinusOne", YearBox, "-2147483649"),
        Bad("CStyleHex", MonthBox, "0x10"),
        Bad("Exponent", YearBox, "1e3"),
        Bad("Decimal", MonthBox, "5.0"),
        Bad("UnicodeMinus", MonthBox, "\u22125", Typed, RealBox),
        Bad("ArabicIndicDigit", DayBox, "\u0665", Typed, RealBox),
        Bad("Emoji", DayBox, "\U0001F600", Pasted, RealBox),
        Bad("Nines255", YearBox, String(255, '9'), Pasted, RealBox),
        Bad("Emoji200", DayBox, Smiles(200), Pasted, RealBox),
        CutEmoji,
        Bad("NulInside", YearBox,
            String("19\0"
                   "92",
                   5),
            Pasted, RealBox),
        // The quoted text cannot turn the message's own words around.
        Bad("RightToLeftOverride", YearBox, "\u202E1992", Pasted, RealBox),
        Bad("StrayEndOfIsolateThenOverride", YearBox, "\u2069\u202E1992", Pasted, RealBox),
        Bad("PastedLineBreak", MonthBox, "5\n6", Pasted, RealBox),
        // Shown as typed, not as markup.
        Bad("Markup", MonthBox, "<b>5</b>", Typed, RealBox),
        Bad("LetterInTheYear", YearBox, "19x2", Typed, RealBox),
        Bad("TrailingBlankInTheMonth", MonthBox, "5 ", Typed, RealBox),
        BadAround("AllThreeBad", YearBox, {"x", "y", "z"}),
        BadAround("MonthAndDayBad", MonthBox, {"May", "1st", "1992"}),
        Good("Plus", DayBox, "+5", 5, "May 5, 1992"),
        Good("LeadingZeros", MonthBox, "0005", 5, "May 23, 1992"),
        Good("LeadingBlanksMinusZero", DayBox, "  -0", 0, TodayHeading),
        Good("HexLowerCase", MonthBox, "$c", 12, "December 23, 1992"),
        Good("NegativeHex", MonthBox, "-$A", -10, TodayHeading),
        // Low 16 bits of 65535, widened with the sign.
        Good("HexFFFF", DayBox, "$FFFF", -1, TodayHeading),
        Good("Int32Max", YearBox, "2147483647", -1, TodayHeading),
        Good("Int32Min", YearBox, "-2147483648", 0, TodayHeading),
        Good("Digits255", YearBox, String(251, '0') + "1992", 1992, "May 23, 1992", Pasted),
        Cut,
    };
}

QLabel* MessageLabel(QMessageBox* Box)
{
    for (QLabel* Label : Box->findChildren<QLabel*>())
        if (Label->text() == Box->text()) return Label;
    return nullptr;
}

// The message as the box's label gives it to a screen reader.
String SpokenText(QLabel* Label)
{
    QAccessibleInterface* A = QAccessible::queryAccessibleInterface(Label);
    return A ? Readable(A->text(QAccessible::Name)) : String();
}

// The whole message can be read: the box lies within the screen, and its text, wrapped as the
// label wraps it, fits inside the label.
bool WholeMessageVisible(QMessageBox* Box, QLabel* Label)
{
    const QRect Screen = Box->screen()->availableGeometry();
    const QRect Needed =
        Label->fontMetrics().boundingRect(QRect(0, 0, Label->width(), 1 << 20), Qt::TextWordWrap, Label->text());
    return Screen.contains(Box->frameGeometry()) && Needed.width() <= Label->width() &&
           Needed.height() <= Label->height();
}

// The words after the quoted text stand left to right on screen, in their order.
bool OwnWordsInOrder(QLabel* Label, const QString& Words)
{
    const QString Text = Label->text();
    const qsizetype From = Text.lastIndexOf(Words);
    if (From < 0) return false;
    QTextLayout Layout(Text, Label->font());
    QTextOption Option;
    Option.setTextDirection(Label->layoutDirection());
    Layout.setTextOption(Option);
    Layout.beginLayout();
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine())
        Line.setLineWidth(Label->width());
    Layout.endLayout();
    for (qsizetype i = From; i + 1 < From + Words.size(); ++i) {
        const QTextLine A = Layout.lineForTextPosition(int(i)), B = Layout.lineForTextPosition(int(i + 1));
        if (A.lineNumber() == B.lineNumber() && !(A.cursorToX(int(i)) < B.cursorToX(int(i + 1)))) return false;
    }
    return true;
}

struct TErrorSeen {
    String Title, Text, Shown;
    bool StopIcon = false, Visible = false, InOrder = false;
};

class HostileInput : public ProgramTest, public testing::WithParamInterface<THostile> {
protected:
    TEdit* EditFor(TBox Box) const { return Box == MonthBox ? Form->Edit1 : Box == DayBox ? Form->Edit2 : Form->Edit3; }

    static void SelectAll(QWidget* W)
    {
        QTest::mouseClick(W, Qt::LeftButton);
        QTest::keyClick(W, Qt::Key_A, Qt::ControlModifier);
    }

    static void Enter(TEdit* Edit, const String& S, TEntry How)
    {
        QWidget* W = Edit->Handle();
        SelectAll(W);
        const QString Q = QString::fromStdString(S);
        if (How == Pasted) {
            QGuiApplication::clipboard()->setText(Q);
            QTest::keyClick(W, Qt::Key_V, Qt::ControlModifier);
        } else if (Q.isEmpty()) {
            QTest::keyClick(W, Qt::Key_Delete);
        } else {
            for (QChar C : Q) {
                if (C.unicode() >= 0x20 && C.unicode() < 0x7F)
                    QTest::keyClick(W, C.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, W, Qt::Key_unknown, QString(C), {});
            }
        }
    }

    Texts Expected(const String& InTheBox) const
    {
        Texts T = GetParam().Around;
        T[GetParam().Box] = InTheBox;
        return T;
    }
};

TEST_P(HostileInput, ByTheRules)
{
    const THostile& C = GetParam();
    for (TBox B : {MonthBox, DayBox, YearBox})
        if (B != C.Box && C.Around[B] != Stored[B]) Type(EditFor(B), C.Around[B]);
    Enter(EditFor(C.Box), C.Entered, C.How);
    ASSERT_EQ(Boxes(), Expected(C.Holds)) << "what the box holds";

    std::vector<String> Hooked;
    auto Errors = std::make_shared<std::vector<TErrorSeen>>();
    if (C.Watch == Hook) {
        Application->OnException = [&Hooked](const String& Message) { Hooked.push_back(Message); };
    } else {
        QTimer::singleShot(0, [Errors] {
            QMessageBox* Box = ErrorBox();
            if (!Box) return;
            EXPECT_TRUE(QTest::qWaitForWindowExposed(Box));
            QLabel* Label = MessageLabel(Box);
            ASSERT_NE(Label, nullptr);
            Errors->push_back({Text(Box->windowTitle()), Readable(Box->text()), SpokenText(Label),
                               Box->icon() == QMessageBox::Critical, WholeMessageVisible(Box, Label),
                               OwnWordsInOrder(Label, QStringLiteral("' is not a valid integer value."))});
            QTest::mouseClick(Box->button(QMessageBox::Ok), Qt::LeftButton);
        });
    }
    std::shared_ptr<bool> DialogUp;
    if (C.Error.empty()) {
        DialogUp = WhenDialogUp([&](TSorvelBox& Box) {
            EXPECT_EQ(Heading(Box), C.Heading);
            ClickCancel(Box);
        });
    } else {
        // Fires inside the dialog's loop if one opens against expectation.
        DialogUp = std::make_shared<bool>(false);
        QTimer::singleShot(0, [DialogUp] {
            if (!SorvelBox) return;
            *DialogUp = true;
            SorvelBox->SetModalResult(mrCancel);
        });
    }
    Click(Form->Button1);
    QCoreApplication::processEvents();

    TSorvelDialog* Dialog = Form->SorvelDialog1;
    if (C.Error.empty()) {
        EXPECT_TRUE(*DialogUp);
        EXPECT_TRUE(Hooked.empty() && Errors->empty()) << "no error for a valid number";
        EXPECT_EQ(Boxes(), Expected(std::to_string(C.Value))) << "the boxes are rewritten from the 16-bit values";
    } else {
        EXPECT_FALSE(*DialogUp) << "no dialog opens";
        if (C.Watch == Hook) {
            EXPECT_EQ(Hooked, std::vector<String>{C.Error});
        } else {
            ASSERT_EQ(Errors->size(), 1u) << "one error box";
            const TErrorSeen& E = Errors->front();
            EXPECT_EQ(E.Title, AppTitle());
            const String Error = Readable(QString::fromStdString(C.Error));
            EXPECT_EQ(E.Text, Error);
            EXPECT_EQ(E.Shown, Error);
            EXPECT_TRUE(E.StopIcon);
            EXPECT_TRUE(E.Visible) << "the whole message is on the screen";
            EXPECT_TRUE(E.InOrder) << "the message's own words read in their order";
        }
        EXPECT_EQ(Boxes(), Expected(C.Holds)) << "no box is rewritten";
        // Year, month, day are converted in that order: those before the bad box were set, the
        // rest keep the stored 0.
        EXPECT_EQ(Dialog->Year(), C.Box == YearBox ? 0 : 1992);
        EXPECT_EQ(Dialog->Month(), C.Box == DayBox ? 5 : 0);
        EXPECT_EQ(Dialog->Day(), 0);
    }

    // The window still works: put the boxes right and pick a day.
    for (TBox B : {MonthBox, DayBox, YearBox})
        if (B == C.Box || C.Around[B] != Stored[B]) Type(EditFor(B), Stored[B]);
    EXPECT_TRUE(PopUp([](TSorvelBox& Box) {
        EXPECT_EQ(Heading(Box), "May 23, 1992");
        ClickDay(Box, 4);
        ClickOK(Box);
    }));
    EXPECT_EQ(Boxes(), (Texts{"5", "4", "1992"}));
}

INSTANTIATE_TEST_SUITE_P(Texts, HostileInput, testing::ValuesIn(HostileTexts()),
                         [](const auto& Info) { return Info.param.Name; });

}  // namespace
}  // namespace Program
