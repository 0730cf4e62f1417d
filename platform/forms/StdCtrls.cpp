#include "sorvel/forms/StdCtrls.h"

#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QValidator>
#include <cmath>

#include "sorvel/forms/FontCache.h"
#include "sorvel/forms/Fonts.h"
#include "sorvel/forms/Forms.h"
#include "sorvel/forms/Guarded.h"
#include "sorvel/forms/ScreenReader.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

namespace {
// The caption as a label shows it: the access-key marker dropped, "&&" shown as '&'.
QString WithoutAccessKey(const String& Caption)
{
    const QString S = ToQ(Caption);
    QString Shown;
    Shown.reserve(S.size());
    for (qsizetype i = 0; i < S.size(); ++i) {
        if (S[i] == QLatin1Char('&')) {
            if (i + 1 < S.size()) Shown += S[++i];
            continue;
        }
        Shown += S[i];
    }
    return Shown;
}

// The limit of an edit box in characters as the runtime counts them (code points); QLineEdit's
// own limit, which counts UTF-16 units, is set to twice as many so that it never comes first
// for a whole character. What goes past the limit is cut from just before the cursor, the end
// of what was typed or pasted; when nothing of it fits, the edit is refused, which leaves the
// box, its undo and its change events as they were. Half of a character outside the basic
// plane that Qt's limit may leave is dropped rather than shown as '?'.
class TCharacterLimit : public QValidator {
public:
    TCharacterLimit(QLineEdit* Edit, const TEdit* Control) : QValidator(Edit), Control(Control)
    {
        Edit->setMaxLength(2 * int(MaxTextLength));
        QObject::connect(Edit, &QLineEdit::textChanged, this, [this](const QString& Text) { Accepted = Text; });
    }

    State validate(QString& Input, int& Pos) const override
    {
        const int Limit = Control->MaxLength();
        qsizetype Count = 0;
        for (qsizetype i = 0; i < Input.size();) {
            const bool Paired = Input[i].isHighSurrogate() && i + 1 < Input.size() && Input[i + 1].isLowSurrogate();
            if (!Paired && Input[i].isSurrogate()) {
                Input.remove(i, 1);
                if (Pos > i) --Pos;
                continue;
            }
            i += Paired ? 2 : 1;
            ++Count;
        }
        if (Count <= Limit) return Acceptable;
        QString Cut = Input;
        int CutPos = Pos;
        for (qsizetype Excess = Count - Limit; Excess > 0; --Excess) {
            // Before the cursor, or at the end when nothing lies before it.
            const int At = CutPos > 0 ? CutPos : int(Cut.size());
            const int Width = At >= 2 && Cut[At - 1].isLowSurrogate() ? 2 : 1;
            Cut.remove(At - Width, Width);
            if (CutPos > 0) CutPos -= Width;
        }
        if (Cut == Accepted) return Invalid;
        Input = Cut;
        Pos = CutPos;
        return Acceptable;
    }

private:
    const TEdit* Control;
    QString Accepted;  // the text before the edit being validated
};

struct TLineKey {
    QFont Font;
    QString Text;
    int Dpi;
    int WrapWidth;  // 0 for one line
    bool operator==(const TLineKey&) const = default;
};
size_t qHash(const TLineKey& K, size_t Seed) { return qHashMulti(Seed, K.Font, K.Text, K.Dpi, K.WrapWidth); }

// The size of a text in a font, on one line or wrapped at a width, measured once: the labels of
// a dialog show the same texts in the same fonts each time it is made. By the font, the text,
// the width and the screen's resolution.
using TTextSizes = TFontCache<TLineKey, QSize, 256>;

QSize TextSize(const QFont& Font, const QString& Text, int WrapWidth = 0)
{
    const QScreen* Screen = QGuiApplication::primaryScreen();
    TLineKey Key{Font, Text, Screen ? qRound(Screen->logicalDotsPerInch() * 100) : 0, WrapWidth};
    if (const QSize* Found = TTextSizes::Find(Key)) return *Found;
    const QSize Size =
        WrapWidth > 0 ? QFontMetrics(Font).boundingRect(QRect(0, 0, WrapWidth, 1 << 20), Qt::TextWordWrap, Text).size()
                      : QFontMetrics(Font).size(0, Text);
    return TTextSizes::Insert(std::move(Key), Size);
}

QLabel* LabelOf(const TControl* C) { return static_cast<QLabel*>(C->Handle()); }
QLineEdit* EditOf(const TControl* C) { return static_cast<QLineEdit*>(C->Handle()); }
QPushButton* ButtonOf(const TControl* C) { return static_cast<QPushButton*>(C->Handle()); }
}  // namespace

// TLabel

TLabel::TLabel(TComponent* AOwner) : TControl(AOwner)
{
    auto* Label = new QLabel(ParentWidgetOfNew());
    Label->setTextFormat(Qt::PlainText);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label->setAutoFillBackground(true);
    SetHandle(Label);
}

void TLabel::SetCaption(const String& Value) { SetWholeText(ShortText(Value)); }

void TLabel::SetWholeText(const String& Value)
{
    if (!FHtml.empty() && Value == FText) return AdjustSize();
    if (auto* W = LabelOf(this); W && !FHtml.empty()) {
        W->setTextFormat(Qt::PlainText);
        W->setAccessibleName(QString());
    }
    FHtml.clear();
    FText = Value;
    FCaption = ShortText(Value);
    if (auto* W = LabelOf(this)) W->setText(WithoutAccessKey(FText));
    AdjustSize();
}

void TLabel::SetHtml(const String& Html, const String& Plain)
{
    FText = Plain;
    FCaption = ShortText(Plain);
    FHtml = Html;
    if (auto* W = LabelOf(this)) {
        W->setTextFormat(Qt::RichText);
        W->setText(ToQ(Html));
        // Qt would read the rich text's plain form; the caller's is the one meant.
        W->setAccessibleName(ToQ(Plain));
    }
    AdjustSize();
}

int TLabel::NaturalWidth() const
{
    const QLabel* Label = LabelOf(this);
    if (!Label) return 0;
    if (FHtml.empty()) return TextSize(Label->font(), Label->text()).width();
    QTextDocument Document;
    Document.setDocumentMargin(0);
    Document.setDefaultFont(Label->font());
    Document.setHtml(Label->text());
    return int(std::ceil(Document.idealWidth()));
}

void TLabel::SetAlignment(TAlignment Value)
{
    FAlignment = Value;
    Qt::Alignment H = Value == taCenter ? Qt::AlignHCenter : Value == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    if (auto* W = LabelOf(this)) W->setAlignment(H | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool Value)
{
    FAutoSize = Value;
    AdjustSize();
}

void TLabel::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    if (auto* W = LabelOf(this)) W->setWordWrap(Value);
    AdjustSize();
}

void TLabel::SetTransparent(bool Value)
{
    FTransparent = Value;
    if (auto* W = LabelOf(this)) W->setAutoFillBackground(!Value);
}

void TLabel::Loaded()
{
    TControl::Loaded();
    // Each label loaded may be a better match than one before it (its size has just been set).
    if (Parent()) Parent()->LabelsMoved();
}

void TLabel::ApplyUpdates(TUpdates What)
{
    TControl::ApplyUpdates(What);
    // A new font has fitted the label already (FontChanged).
    if ((What & upSize) && !(What & upFont)) Fit();
}

void TLabel::FontChanged()
{
    TControl::FontChanged();
    AdjustSize();
}

void TLabel::AdjustSize() { RequestUpdate(upSize); }

void TLabel::Fit()
{
    if (!Visible()) return HoldSize();
    FitHeldSize();
}

void TLabel::FitHeldSize()
{
    if (!FAutoSize) return;
    QLabel* Label = LabelOf(this);
    if (!Label) return;
    if (!FHtml.empty()) {
        if (FWordWrap) return SetHeight(Label->heightForWidth(std::max(1, Width())));
        const QSize Size = Label->sizeHint();
        return SetBounds(Left(), Top(), Size.width(), Size.height());
    }
    QString Text = Label->text();
    if (Text.isEmpty()) Text = QStringLiteral(" ");  // an empty label keeps one line's height
    if (FWordWrap) {
        SetHeight(TextSize(Label->font(), Text, std::max(1, Width())).height());
        return;
    }
    const QSize Size = TextSize(Label->font(), Text);
    const int Right = Left() + Width();
    SetBounds(FAlignment == taRightJustify ? Right - Size.width() : Left(), Top(), Size.width(), Size.height());
}

void TLabel::TextFit(int& AWidth, int& AHeight)
{
    QLabel* Label = LabelOf(this);
    if (!Label || Label->text().isEmpty()) return;
    Label->ensurePolished();  // a style sheet's font
    // Rich text is measured as Qt lays it out, not as the markup's characters.
    if (Label->textFormat() == Qt::RichText) {
        if (FWordWrap) {
            AHeight = std::max(AHeight, Label->heightForWidth(std::max(1, AWidth)));
        } else {
            const QSize Size = Label->sizeHint();
            AWidth = std::max(AWidth, Size.width());
            AHeight = std::max(AHeight, Size.height());
        }
        return;
    }
    if (FWordWrap) {
        AHeight = std::max(AHeight, TextSize(Label->font(), Label->text(), std::max(1, AWidth)).height());
        return;
    }
    const QSize Size = TextSize(Label->font(), Label->text());
    AWidth = std::max(AWidth, Size.width());
    AHeight = std::max(AHeight, Size.height());
}

// TEdit

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner)
{
    auto* Edit = new QLineEdit(ParentWidgetOfNew());
    Edit->setValidator(new TCharacterLimit(Edit, this));
    SetHandle(Edit);
    QObject::connect(Edit, &QLineEdit::textChanged, this, [this] { CallEvent(OnChange, this); });
}

String TEdit::Text() const { return EditOf(this) ? FromQ(EditOf(this)->text()) : String(); }

void TEdit::SetText(const String& Value)
{
    if (auto* W = EditOf(this)) W->setText(ToQ(ShortText(Value, size_t(FMaxLength))));
}

void TEdit::SetMaxLength(int Value)
{
    // 0 means "no limit" in the class library; here the limit is the text property's.
    FMaxLength = Value <= 0 || Value > int(MaxTextLength) ? int(MaxTextLength) : Value;
    // A shorter limit cuts the text there, as Qt's own limit would.
    SetText(Text());
}

bool TEdit::ReadOnly() const { return EditOf(this) && EditOf(this)->isReadOnly(); }

void TEdit::SetReadOnly(bool Value)
{
    if (auto* W = EditOf(this)) W->setReadOnly(Value);
}

// TButton

namespace {
// Qt's button, its caption laid out in the button's own direction (Qt's painter leaves it at the
// application's: a right-to-left button puts a neutral chevron at its word's outer end, mirrored,
// with no direction mark in the caption, which a reader would be handed) and cut short with an
// ellipsis where the button is too narrow for it; the text a screen reader reads stays whole.
class TButtonWidget final : public TGuarded<QPushButton> {
public:
    using TGuarded<QPushButton>::TGuarded;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter P(this);
        P.setLayoutDirection(layoutDirection());
        QStyleOptionButton Option;
        initStyleOption(&Option);
        const int Room = style()->subElementRect(QStyle::SE_PushButtonContents, &Option, this).width() -
                         2 * style()->pixelMetric(QStyle::PM_ButtonMargin, &Option, this);
        Option.text = ElidedCaption(fontMetrics(), Option.text, Room);
        P.drawControl(QStyle::CE_PushButton, Option);
    }
};
}  // namespace

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner) { Init(new TButtonWidget(ParentWidgetOfNew())); }

TButton::TButton(TComponent* AOwner, QWidget* Button) : TWinControl(AOwner) { Init(Button); }

void TButton::Init(QWidget* Widget)
{
    auto* Button = static_cast<QPushButton*>(Widget);
    // The form handles Enter for its default button; Qt's own default handling would
    // click a second time.
    Button->setAutoDefault(false);
    SetHandle(Button);
    QObject::connect(Button, &QPushButton::clicked, this, [this] { SafeCall([this] { Click(); }); });
}

void TButton::SetCaption(const String& Value) { SetWholeText(ShortText(Value)); }

void TButton::TextFit(int& AWidth, int& AHeight)
{
    QPushButton* Button = ButtonOf(this);
    if (!Button || Button->text().isEmpty()) return;
    Button->ensurePolished();
    QStyleOptionButton Option;
    Option.initFrom(Button);
    Option.rect = QRect(0, 0, AWidth, AHeight);
    Option.text = Button->text();
    if (Button->isDefault()) Option.features |= QStyleOptionButton::DefaultButton;
    // What the frame, a style sheet's padding and the margins take, as the button paints itself.
    const QStyle* Style = Button->style();
    const QRect Contents = Style->subElementRect(QStyle::SE_PushButtonContents, &Option, Button);
    const int Margins = 2 * Style->pixelMetric(QStyle::PM_ButtonMargin, &Option, Button);
    // Measured once per font and text: the marker of the access key takes no room.
    const QSize Text = TextSize(Button->font(), WithoutAccessKey(FText));
    AWidth = std::max(AWidth, Text.width() + Margins + AWidth - Contents.width());
    AHeight = std::max(AHeight, Text.height() + AHeight - Contents.height());
}

void TButton::SetWholeText(const String& Value)
{
    FText = Value;
    FCaption = ShortText(Value);
    // Qt takes '&' as the access-key marker too and binds Alt+key to a click.
    if (auto* W = ButtonOf(this)) W->setText(ToQ(FText));
    // With a caption or without one, the hint is its description or its name.
    RequestUpdate(upHint);
}

void TButton::SetDefault(bool Value)
{
    FDefault = Value;
    if (auto* W = ButtonOf(this)) W->setDefault(Value);
}

bool TButton::HandleDialogKey(int Key, bool Focused)
{
    const bool Enter = Key == Qt::Key_Return || Key == Qt::Key_Enter;
    if (Focused ? !Enter : !((Enter && FDefault) || (Key == Qt::Key_Escape && FCancel))) return false;
    Click();
    return true;
}

void TButton::Click()
{
    QPointer<TButton> Self(this);
    CallEvent(OnClick, this);
    if (!Self) return;  // the handler freed its form
    if (FModalResult != mrNone)
        if (TForm* Form = GetParentForm(this)) Form->SetModalResult(FModalResult);
}

}  // namespace Sorvel
