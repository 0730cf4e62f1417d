// Every control read from one stored layout, drawn offscreen, written and read back.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>

#include "sorvel/core/Streaming.h"
#include "sorvel/forms/Buttons.h"
#include "sorvel/forms/ExtCtrls.h"
#include "sorvel/forms/StdCtrls.h"
#include "tests/controls/ControlsFixture.h"

// A form whose controls all come from a stored layout, used to check reading, drawing and writing
// together. One test loads the layout, checks a sample of properties and examines the pixels of
// the drawn client area. The other writes the loaded form to text, reads that into a bare form and
// compares the two property by property. Reading fills the member named like each object; STORED
// false keeps these pointers out of the written text, where the controls appear as objects of
// their own.
class TAllControls : public TForm {
    Q_OBJECT
    Q_PROPERTY(TLabel* Label1 MEMBER Label1 STORED false)
    Q_PROPERTY(TEdit* Edit1 MEMBER Edit1 STORED false)
    Q_PROPERTY(TLabel* Label2 MEMBER Label2 STORED false)
    Q_PROPERTY(TButton* Button1 MEMBER Button1 STORED false)
    Q_PROPERTY(TButton* Button2 MEMBER Button2 STORED false)
    Q_PROPERTY(TPanel* Panel1 MEMBER Panel1 STORED false)
    Q_PROPERTY(TImage* Image1 MEMBER Image1 STORED false)
    Q_PROPERTY(TLabel* Label3 MEMBER Label3 STORED false)
    Q_PROPERTY(TMemo* Memo1 MEMBER Memo1 STORED false)
    Q_PROPERTY(TPanel* Panel2 MEMBER Panel2 STORED false)
    Q_PROPERTY(TBitBtn* GlyphBtn MEMBER GlyphBtn STORED false)
    Q_PROPERTY(TBitBtn* DisabledBtn MEMBER DisabledBtn STORED false)
    Q_PROPERTY(TBitBtn* OKButton MEMBER OKButton STORED false)
    Q_PROPERTY(TBitBtn* CancelBtn MEMBER CancelBtn STORED false)

public:
    // Without a layout, for reading one that the writer wrote.
    explicit TAllControls(TComponent* AOwner, bool Bare) : TForm(AOwner)
    {
        // A bare form's members stay null until ReadComponent fills them.
        if (Bare) return;
        LoadLayout(":/fixtures/AllControls.lyt");
        // Needs LoadLayout first, which sets Memo1. Lines added by code let the writing test show
        // that the current contents are stored, not just what the layout gave.
        Memo1->Lines()->Add("This memo's lines were appended by code.");
        Memo1->Lines()->Add("It is read-only and has a vertical scroll bar.");
    }

    // Each name must match both its property and the object's name in the layout; a control that
    // the layout lacks stays null.
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel* Label2 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TLabel* Label3 = nullptr;
    TMemo* Memo1 = nullptr;
    TPanel* Panel2 = nullptr;
    TBitBtn* GlyphBtn = nullptr;
    TBitBtn* DisabledBtn = nullptr;
    TBitBtn* OKButton = nullptr;
    TBitBtn* CancelBtn = nullptr;
};

namespace {
QImage ShowAndGrab(TForm* Form)
{
    Form->Show();
    // EXPECT, not ASSERT, because ASSERT returns without a value and this function returns an
    // image.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form->Handle()));
    return Form->ClientHandle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}  // namespace

TEST(ControlsLayoutTest, EveryControlReadsFromTheLayoutAndDraws)
{
    std::unique_ptr<TAllControls> Form(new TAllControls(nullptr, false));
    // Stops here if the layout did not fill the members, before they are dereferenced.
    ASSERT_NE(Form->CancelBtn, nullptr);
    EXPECT_EQ(Form->Label1->Caption(), "&Name:");
    // Caption keeps the '&' marker, while the widget shows the text without it.
    EXPECT_EQ(static_cast<QLabel*>(Form->Label1->Handle())->text(), QStringLiteral("Name:"));
    EXPECT_EQ(Form->Edit1->Text(), "Sorvel");
    EXPECT_TRUE(Form->Button1->Default());
    EXPECT_EQ(Form->Button2->Handle()->toolTip(), QStringLiteral("Go back 1 month"));
    EXPECT_EQ(Form->Panel1->BevelInner(), bvRaised);
    EXPECT_EQ(Form->Panel1->BevelOuter(), bvLowered);
    // Image1 is nested in Panel1 in the layout, so its widget must be a child of the panel's, not
    // of the form's.
    EXPECT_EQ(Form->Image1->Handle()->parentWidget(), Form->Panel1->Handle());
    EXPECT_EQ(Form->OKButton->Caption(), "OK");
    EXPECT_EQ(Form->OKButton->ModalResult(), mrOk);
    EXPECT_EQ(Form->OKButton->Margin(), 2);
    EXPECT_EQ(Form->OKButton->Spacing(), -1);
    EXPECT_EQ(Form->CancelBtn->ModalResult(), mrCancel);
    EXPECT_EQ(Form->GlyphBtn->GlyphBitmap().Width(), 20);

    const QImage Shown = ShowAndGrab(Form.get());
    // Kept beside the test program so that the drawing can be looked at; each run overwrites it.
    const QString Path = QDir(QCoreApplication::applicationDirPath()).filePath("AllControls.png");
    EXPECT_TRUE(Shown.save(Path)) << Path.toStdString();
    // Every picture but the image's is drawn with its olive background transparent.
    int OlivePixels = 0;
    for (int y = 0; y < Shown.height(); ++y)
        for (int x = 0; x < Shown.width(); ++x) OlivePixels += Shown.pixel(x, y) == Olive;
    EXPECT_EQ(OlivePixels, 0);
    // The stretched image (6 x 4 to 24 x 16): its last picture column, blue, is 4 pixels wide.
    const QPoint Image = Form->Image1->Handle()->mapTo(Form->ClientHandle(), QPoint(0, 0));
    // The scale is 4, so column 5 starts at x = 20, and x = 19 still belongs to the red column 4.
    EXPECT_EQ(Shown.pixel(Image + QPoint(20, 0)), qRgb(0, 0, 255));
    EXPECT_EQ(Shown.pixel(Image + QPoint(19, 0)), qRgb(255, 0, 0));
}

TEST(ControlsLayoutTest, WrittenLayoutReadsBackTheProperties)
{
    std::unique_ptr<TAllControls> Form(new TAllControls(nullptr, false));
    const String Text = WriteComponent(Form.get());
    EXPECT_NE(Text.find("Kind = bkOK"), String::npos) << Text;
    EXPECT_EQ(Text.find("BevelWidth = 1"), String::npos) << Text;  // defaults are left out
    EXPECT_EQ(Text.find("AutoSize = True"), String::npos) << Text;
    // A memo's lines are stored as a list of strings, not as one text.
    EXPECT_NE(Text.find("Lines.Strings = (\n"), String::npos) << Text;
    // A quote inside a stored string is written twice, so "memo's" becomes "memo''s".
    EXPECT_NE(Text.find("  'This memo''s lines were appended by code.'\n"), String::npos) << Text;
    EXPECT_EQ(Text.find("Lines.Text"), String::npos) << Text;

    // Bare, so that whatever it holds can only have come from Text.
    std::unique_ptr<TAllControls> Copy(new TAllControls(nullptr, true));
    ReadComponent(Copy.get(), Text);
    // Every published property of every control but its font (Font, ParentFont: kept by the
    // control base classes, not by these controls) reads back.
    int Compared = 0;
    for (int i = 0; i < Form->ComponentCount(); ++i) {
        TComponent* A = Form->Components(i);
        TComponent* B = Copy->FindComponent(A->Name());
        ASSERT_NE(B, nullptr) << A->Name();
        const QMetaObject* Meta = A->metaObject();
        // A meta-object counts inherited properties first, so starting at TComponent's count skips
        // its own and its bases' and leaves those the control classes add.
        for (int p = TComponent::staticMetaObject.propertyCount(); p < Meta->propertyCount(); ++p) {
            const QMetaProperty Prop = Meta->property(p);
            if (String(Prop.name()) == "Font" || String(Prop.name()) == "ParentFont") continue;
            QVariant VA = Prop.read(A), VB = Prop.read(B);
            // The two forms hold different objects, so comparing pointers would always fail; the
            // objects' Text is compared instead. Such a property must not be null here.
            if (Prop.metaType().flags() & QMetaType::PointerToQObject) {
                VA = VA.value<QObject*>()->property("Text");
                VB = VB.value<QObject*>()->property("Text");
            }
            EXPECT_TRUE(VA == VB) << A->Name() << "." << Prop.name();
            ++Compared;
        }
    }
    // Guards against a loop that passes because it compared next to nothing.
    EXPECT_GT(Compared, 100);
    EXPECT_EQ(Copy->Memo1->Lines()->Text(), Form->Memo1->Lines()->Text());

    // One text, as a layout may still give it, reads as its lines.
    std::unique_ptr<TAllControls> FromText(new TAllControls(nullptr, true));
    // Both #13#10 and a lone #10 end a line, and the final #10 adds no empty third one, so the
    // result is just "a" and "b".
    ReadComponent(FromText.get(),
                  "object Form: TAllControls\n  object Memo1: TMemo\n    Lines.Text = 'a'#13#10'b'#10\n  end\nend\n");
    EXPECT_EQ(FromText->Memo1->Lines()->Strings(), (std::vector<String>{"a", "b"}));
}

#include "ControlsLayoutTest.moc"

using namespace Sorvel;
