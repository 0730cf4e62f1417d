/*
 * Keeps a list of text lines and a plain-text editor showing the same text, each following the
 * other. A change through the list's methods runs its OnChange, which rewrites the editor's whole
 * text. An edit in the editor refills the list's storage directly, without that OnChange, so the
 * editor is not rewritten in return. FUpdating marks the first direction, so that the editor's
 * change signal does not copy the text back.
 */
#include <QPlainTextEdit>

#include "sorvel/forms/StdCtrls.h"
#include "sorvel/forms/Strings.h"

namespace Sorvel {

namespace {
QPlainTextEdit* MemoOf(const TControl* C) { return static_cast<QPlainTextEdit*>(C->Handle()); }
}  // namespace

// TStrings

TStrings::TStrings() = default;

int TStrings::Add(const String& S)
{
    FLines.push_back(S);
    Changed();
    return Count() - 1;
}

void TStrings::Clear()
{
    // Clearing an empty list changes nothing, so OnChange does not run.
    if (FLines.empty()) return;
    FLines.clear();
    Changed();
}

String TStrings::Strings(int Index) const
{
    if (Index < 0 || Index >= Count()) throw Exception("List index out of bounds (" + IntToStr(Index) + ")");
    return FLines[size_t(Index)];
}

String TStrings::Text() const
{
    String Text;
    // The last line gets a break too: "a" and "b" give "a\nb\n", which SetText reads back as the
    // same two lines.
    for (const String& Line : FLines) Text += Line + "\n";
    return Text;
}

void TStrings::SetText(const String& Value)
{
    FLines = Split(Value, '\n');
    // A final line break ends the last line rather than starting one.
    if (FLines.back().empty()) FLines.pop_back();
    // Windows line ends leave a '\r' on each piece: "a\r\nb" is split into "a\r" and "b", and
    // becomes "a" and "b".
    for (String& Line : FLines)
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    Changed();
}

void TStrings::SetStrings(const std::vector<String>& Value)
{
    FLines = Value;
    Changed();
}

void TStrings::Changed()
{
    if (OnChange) OnChange();
}

// TMemo

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), FLines(new TStrings)
{
    FLines->setParent(this);
    FLines->OnChange = [this] { LinesChanged(); };
    auto* Memo = new QPlainTextEdit(ParentWidgetOfNew());
    Memo->document()->setDocumentMargin(2);
    SetHandle(Memo);
    UpdateWrap();
    QObject::connect(Memo, &QPlainTextEdit::textChanged, this, [this] {
        SafeCall([this] {
            if (!FUpdating) TextEdited();
            CallEvent(OnChange, this);
        });
    });
}

bool TMemo::ReadOnly() const { return MemoOf(this) && MemoOf(this)->isReadOnly(); }

void TMemo::SetReadOnly(bool Value)
{
    if (auto* W = MemoOf(this)) W->setReadOnly(Value);
}

void TMemo::SetScrollBars(TScrollStyle Value)
{
    FScrollBars = Value;
    // As in the class library, a memo's scroll bar stays shown when there is nothing to scroll.
    const bool V = Value == ssVertical || Value == ssBoth;
    const bool H = Value == ssHorizontal || Value == ssBoth;
    if (auto* W = MemoOf(this)) {
        W->setVerticalScrollBarPolicy(V ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        W->setHorizontalScrollBarPolicy(H ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    }
    UpdateWrap();
}

void TMemo::SetWordWrap(bool Value)
{
    FWordWrap = Value;
    UpdateWrap();
}

void TMemo::UpdateWrap()
{
    // A horizontal scroll bar overrides word wrap. FWordWrap keeps its value, so wrapping returns
    // once that bar is gone.
    const bool Wrap = FWordWrap && FScrollBars != ssHorizontal && FScrollBars != ssBoth;
    if (auto* W = MemoOf(this)) W->setLineWrapMode(Wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::LinesChanged()
{
    QString Text;
    for (size_t i = 0; i < FLines->FLines.size(); ++i) {
        if (i) Text += QLatin1Char('\n');
        Text += ToQ(FLines->FLines[i]);
    }
    // setPlainText emits textChanged before it returns; the flag skips TextEdited then, but the
    // memo's OnChange still runs.
    FUpdating = true;
    if (auto* W = MemoOf(this)) W->setPlainText(Text);
    FUpdating = false;
}

void TMemo::TextEdited()
{
    if (!MemoOf(this)) return;
    const QString Text = MemoOf(this)->toPlainText();
    FLines->FLines.clear();
    // Splitting an empty text would give one empty line; an empty memo has none.
    if (Text.isEmpty()) return;
    for (const QString& Line : Text.split(QLatin1Char('\n'))) FLines->FLines.push_back(FromQ(Line));
}

}  // namespace Sorvel
