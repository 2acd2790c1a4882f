/*
 * Prints the headless platform's state as transcript lines, one dump statement at a time. RunDump
 * picks a writer by the statement's word, passing its first number as an id or its text. Writers
 * that look an object up print a "missing" line when it is absent or of another kind, and
 * otherwise write one line of fields with texts passed through QuoteText, followed for lists by
 * one indented, numbered line per row. The state, catalogue, problem and folder dumps read the
 * Program and print nothing without one.
 */
#include "platform/headless/dumps.h"

#include "base/ansi_text.h"
#include "platform/headless/dumps_internal.h"
#include "platform/headless/state_dump.h"

namespace pelagrim {

namespace {

std::string Shown(bool shown) { return shown ? "shown" : "hidden"; }
std::string Enabled(bool enabled) { return enabled ? "enabled" : "disabled"; }
std::string Num(std::int64_t value) { return Decimal(value); }

void DumpWindow(HeadlessPlatform& os, int id) {
  const HeadlessWindow* w = os.FindWindow(id);
  // A window not found prints a missing line and nothing else.
  if (w == nullptr) return os.Out().Line("window " + Num(id) + " missing");
  int x = 0, y = 0, width = 0, height = 0;
  // Position and inner size are asked of the platform, not taken from the window's description.
  os.WindowPosition(id, x, y);
  os.InnerSize(id, width, height);
  os.Out().Line("window " + Num(id) + " " + Shown(w->Desc.Shown) + " " + Enabled(w->Enabled) +
                " x=" + Num(x) + " y=" + Num(y) + " w=" + Num(width) + " h=" + Num(height) +
                " title=" + QuoteText(w->Desc.Title));
}

void DumpControl(HeadlessPlatform& os, int id) {
  const HeadlessControl* c = os.FindControl(id);
  if (c == nullptr) return os.Out().Line("control " + Num(id) + " missing");
  const ControlSpec& s = c->Desc;
  std::string line = "control " + Num(id) + " " + Shown(s.Shown) + " " + Enabled(s.Enabled);
  // Checked is printed only for options and check boxes.
  if (s.Checked && (s.Kind == ControlKind::Option || s.Kind == ControlKind::CheckBox)) line += " checked";
  line += " x=" + Num(s.X) + " y=" + Num(s.Y) + " w=" + Num(s.Width) + " h=" + Num(s.Height);
  // A picture with a loaded image shows its size, as "image=32x32"; other pictures and picture
  // buttons show their icon, every other kind its text.
  if (s.Kind == ControlKind::Picture && c->Picture.Handle != 0) {
    line += " image=" + Num(c->Picture.Width) + "x" + Num(c->Picture.Height);
  } else if (s.Kind == ControlKind::Picture || s.Kind == ControlKind::PictureButton) {
    line += " icon=" + Num(s.IconId);
  } else {
    line += " text=" + QuoteText(os.ControlText(id));
  }
  os.Out().Line(line);
}

void DumpToolbar(HeadlessPlatform& os) {
  std::string line = "toolbar";
  // The toolbar is one line of id=enabled pairs, in button order.
  for (const auto& b : os.ToolButtons()) line += " " + Num(b.Desc.Id) + "=" + Enabled(b.Desc.Enabled);
  os.Out().Line(line);
}

void DumpSelector(HeadlessPlatform& os) {
  // The selector is looked up as control 3.
  const HeadlessControl* c = os.FindControl(3);
  if (c == nullptr || c->Desc.Kind != ControlKind::Selector) return os.Out().Line("selector missing");
  os.Out().Line("selector entry=" + Num(c->SelectedEntry) + " " + Enabled(c->Desc.Enabled));
  // Entries follow as indented lines numbered from 0.
  for (std::size_t i = 0; i < c->Entries.size(); ++i) {
    os.Out().Line("  " + Num(static_cast<std::int64_t>(i)) + " " + QuoteText(c->Entries[i]));
  }
}

void DumpView(HeadlessPlatform& os, int id) {
  const HeadlessControl* c = os.FindControlOrLast(id);
  // Any control other than a list view is reported as missing.
  if (c == nullptr || c->Desc.Kind != ControlKind::ListView) {
    return os.Out().Line("view " + Num(id) + " missing");
  }
  os.Out().Line("view " + Num(id) + " " + Shown(c->Desc.Shown) + " rows=" +
                Num(static_cast<std::int64_t>(c->Rows.size())));
  for (std::size_t i = 0; i < c->Rows.size(); ++i) {
    const ListRow r = c->Rows[i];
    // " red" is added only to rows marked red, so an ordinary row ends with its second column.
    os.Out().Line("  " + Num(static_cast<std::int64_t>(i)) + " icon=" + Num(r.IconId) + " " +
                  QuoteText(r.Column1) + " " + QuoteText(r.Column2) + (r.Red ? " red" : ""));
  }
}

void DumpColumns(HeadlessPlatform& os, int id) {
  const HeadlessControl* c = os.FindControlOrLast(id);
  if (c == nullptr || c->Desc.Kind != ControlKind::ListView) {
    return os.Out().Line("columns " + Num(id) + " missing");
  }
  std::string line = "columns " + Num(id);
  // Each column as its quoted title and width, in column order.
  for (const auto& column : c->Columns) line += " " + QuoteText(column.Title) + "=" + Num(column.Width);
  os.Out().Line(line);
}

void DumpList(HeadlessPlatform& os, int id) {
  const HeadlessControl* c = os.FindControlOrLast(id);
  if (c == nullptr || c->Desc.Kind != ControlKind::TextList) {
    return os.Out().Line("list " + Num(id) + " missing");
  }
  // The row count comes first, so a reader knows how many indented lines follow.
  os.Out().Line("list " + Num(id) + " rows=" + Num(static_cast<std::int64_t>(c->Lines.size())));
  for (std::size_t i = 0; i < c->Lines.size(); ++i) {
    os.Out().Line("  " + Num(static_cast<std::int64_t>(i)) + " " + QuoteText(c->Lines[i]));
  }
}

void DumpStatus(HeadlessPlatform& os, int window) {
  const HeadlessStatusBar* bar = os.FindStatusBarOrLast(window);
  if (bar == nullptr) return os.Out().Line("status " + Num(window) + " missing");
  std::string line = "status " + Num(window);
  // Each text of the bar, quoted, in order.
  for (const auto& text : bar->Texts) line += " " + QuoteText(text);
  os.Out().Line(line);
}

void DumpProgress(HeadlessPlatform& os, int id) {
  const HeadlessControl* c = os.FindControlOrLast(id);
  // Anything but a progress control counts as missing.
  if (c == nullptr || c->Desc.Kind != ControlKind::Progress) {
    return os.Out().Line("progress " + Num(id) + " missing");
  }
  // Bar and back colours are written through HexColour.
  os.Out().Line("progress " + Num(id) + " " + Shown(c->Desc.Shown) + " value=" + Num(c->Value) +
                " bar=" + HexColour(c->BarColour) + " back=" + HexColour(c->BackColour));
}

void DumpFocus(HeadlessPlatform& os) {
  // Focus shows the focused control and active window ids; any cursor but Wait is reported as
  // arrow.
  os.Out().Line("focus control=" + Num(os.FocusedControl()) + " window=" + Num(os.ActiveWindow()) +
                " cursor=" + (os.CurrentCursor() == Cursor::Wait ? "wait" : "arrow"));
}

std::string Common(std::size_t index, std::int8_t playable, std::int8_t source, std::int32_t offset,
                   std::int32_t size, std::string_view fileName) {
  // The index and the fields all three catalogue lists share, so their lines begin alike; Playable
  // and Source widen to 64 bits and print as numbers.
  return Num(static_cast<std::int64_t>(index)) + " Playable=" + Num(playable) + " Source=" +
         Num(source) + " FarOffset=" + Num(offset) + " FarSize=" + Num(size) +
         " FileName=" + QuoteText(fileName);
}

void DumpCatalogue(Transcript& out, const ProgramState& st, const std::string& kind) {
  const SkinCatalogue& cat = st.Catalogue;
  // An empty kind dumps all three lists, cmx, skn then bmp; an unknown kind dumps none.
  if (kind.empty() || kind == "cmx") {
    for (std::size_t i = 0; i < cat.CmxList.size(); ++i) {
      const CmxEntry& e = cat.CmxList[i];
      out.Line("cmx " + Common(i, e.Playable, e.Source, e.FarOffset, e.FarSize, e.FileName) +
               " SuitName=" + QuoteText(e.SuitName) + " SkinKey=" + QuoteText(e.SkinKey) +
               " SkinCount=" + Num(e.SkinCount) + " BoneSkins=" + QuoteText(e.BoneSkins) +
               " Location=" + QuoteText(e.Location));
    }
  }
  if (kind.empty() || kind == "skn") {
    for (std::size_t i = 0; i < cat.SknList.size(); ++i) {
      const SknEntry& e = cat.SknList[i];
      out.Line("skn " + Common(i, e.Playable, e.Source, e.FarOffset, e.FarSize, e.FileName) +
               " MeshName=" + QuoteText(e.MeshName) + " TextureName=" + QuoteText(e.TextureName) +
               " Location=" + QuoteText(e.Location));
    }
  }
  if (kind.empty() || kind == "bmp") {
    for (std::size_t i = 0; i < cat.BmpList.size(); ++i) {
      const BmpEntry& e = cat.BmpList[i];
      out.Line("bmp " + Common(i, e.Playable, e.Source, e.FarOffset, e.FarSize, e.FileName) +
               " Location=" + QuoteText(e.Location));
    }
  }
}

// Problem rows, numbered in list order, with Source and Kind as numbers.
void DumpProblems(Transcript& out, const ProgramState& st) {
  const auto& list = st.Check.ProblemList;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ProblemRow& r = list[i];
    out.Line("problem " + Num(static_cast<std::int64_t>(i)) + " Source=" + Num(r.Source) +
             " Kind=" + Num(r.Kind) + " FileName=" + QuoteText(r.FileName) +
             " Location=" + QuoteText(r.Location));
  }
}

void DumpFolders(Transcript& out, const ProgramState& st) {
  // One line per folder, in list order.
  for (const auto& folder : st.Catalogue.FolderList) out.Line("folder " + QuoteText(folder));
}

}  // namespace

void RunDump(const Statement& st, HeadlessPlatform& os, const Program* program) {
  const std::string& kind = st.Word;
  // With no number the id is 0.
  const int id = st.Numbers.empty() ? 0 : st.Numbers[0];
  if (kind == "title") os.Out().Line("title " + QuoteText(os.WindowTitle(0)));
  else if (kind == "window") DumpWindow(os, id);
  else if (kind == "control") DumpControl(os, id);
  else if (kind == "toolbar") DumpToolbar(os);
  else if (kind == "selector") DumpSelector(os);
  else if (kind == "view") DumpView(os, id);
  else if (kind == "columns") DumpColumns(os, id);
  else if (kind == "list") DumpList(os, id);
  else if (kind == "status") DumpStatus(os, id);
  else if (kind == "progress") DumpProgress(os, id);
  else if (kind == "clipboard") os.Out().Line(os.ClipboardLine());
  else if (kind == "focus") DumpFocus(os);
  else if (kind == "file") DumpFile(os, st.Text);
  else if (kind == "bytes") DumpBytes(os, st.Text);
  else if (kind == "dir") DumpDir(os, st.Text);
  else if (kind == "writes") DumpWrites(os);
  else if (kind == "operations") os.Out().Line("operations " + Decimal(os.FileOperations()));
  else if (program == nullptr) return;
  else if (kind == "state") {
    // A field StateFieldValue knows prints as "state name=value", any other as "state name
    // missing".
    const auto value = StateFieldValue(program->St, st.Text);
    os.Out().Line("state " + st.Text + (value ? "=" + *value : " missing"));
  } else if (kind == "catalogue") DumpCatalogue(os.Out(), program->St, st.Text);
  else if (kind == "problems") DumpProblems(os.Out(), program->St);
  else if (kind == "folders") DumpFolders(os.Out(), program->St);
}

}  // namespace pelagrim
