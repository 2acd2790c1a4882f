// Report list views as virtual lists: the control asks for the text and
// picture of each row it draws, and the rows come from the program's row
// source or from the rows kept here, so a list of a hundred thousand rows
// appears at once and is not copied.

#include "platform/win32/win32_platform.h"

#include <algorithm>
#include <cctype>

namespace pelagrim {
namespace {

// Side of a row picture in pixels, used both for the image list and for the icon size requested.
constexpr int kRowIconSize = 16;

// Column 0 is the picture column, so it, like any column past 2, gets an empty text. The empty
// string is static so the returned reference stays valid.
const std::string& ColumnText(const ListRow& row, int column) {
  static const std::string empty;
  if (column == 1) return row.Column1;
  if (column == 2) return row.Column2;
  return empty;
}

}  // namespace

// Rows from the source come first, then rows added with AddRow; every row index follows this
// order.
std::size_t Win32Platform::RowTotal(const Control& control) {
  return control.FromSource.size() + control.Rows.size();
}

// With 100 source rows, index 102 reads Rows[2]. A source row changed by SetRow comes from its
// change record. Any other source row is read into scratch, so the returned reference may be the
// caller's scratch and is valid only while scratch lives.
const ListRow& Win32Platform::RowOf(const Control& control, std::size_t index, ListRow& scratch) {
  const std::size_t given = control.FromSource.size();
  if (index >= given) return control.Rows[index - given];
  if (const ListRow* changed = control.FromSource.Changed(index)) return *changed;
  control.FromSource.ReadInto(index, scratch);
  return scratch;
}

namespace {

// Compares byte by byte, ignoring case for letters. An empty prefix always matches, and text
// shorter than the prefix never does.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  for (std::size_t i = 0; prefix[i]; ++i) {
    if (i >= text.size()) return false;
    auto a = static_cast<unsigned char>(text[i]);
    auto b = static_cast<unsigned char>(prefix[i]);
    if (std::tolower(a) != std::tolower(b)) return false;
  }
  return true;
}

}  // namespace

// Created on first use: 32-bit with mask, room for 24 pictures at first, growing by 8.
HIMAGELIST Win32Platform::RowImages() {
  if (!rowImages_)
    rowImages_ = ImageList_Create(kRowIconSize, kRowIconSize, ILC_COLOR32 | ILC_MASK, 24, 8);
  return rowImages_;
}

// Remembers the index for each icon id, including -1 when no icon was found, so a missing icon is
// not looked up again. An index of -1 leaves the row without a picture.
int Win32Platform::ImageIndexFor(int iconId) {
  auto found = rowImageIndex_.find(iconId);
  if (found != rowImageIndex_.end()) return found->second;
  HICON icon = IconFor(iconId, kRowIconSize);
  int index = icon ? ImageList_AddIcon(RowImages(), icon) : -1;
  rowImageIndex_[iconId] = index;
  return index;
}

// Sends the count only when it differs from the last one sent. When the list grows, say from 10 to
// 15, the flags keep the view from scrolling and from repainting everything. A shrink sends 0, so
// the whole control repaints.
void Win32Platform::SyncRowCount(Control& control) {
  if (control.Kind != ControlKind::ListView) return;
  int count = static_cast<int>(RowTotal(control));
  if (control.SyncedCount == count) return;
  LPARAM flags = count > control.SyncedCount ? (LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL) : 0;
  SendMessageA(control.Hwnd, LVM_SETITEMCOUNT, count, flags);
  control.SyncedCount = count;
}

void Win32Platform::SyncRowCounts() {
  for (auto& [id, control] : controls_) SyncRowCount(control);
}

// The header's current column count serves as both the insert position and the subitem number. The
// first column added is 0, the picture; the second reads Column1 and the third Column2, as
// ColumnText maps them.
void Win32Platform::AddListColumn(int id, const std::string& title, int width) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return;
  HWND header = reinterpret_cast<HWND>(SendMessageA(control->Hwnd, LVM_GETHEADER, 0, 0));
  int count = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  LVCOLUMNA column{};
  column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  column.fmt = LVCFMT_LEFT;
  column.cx = width;
  column.pszText = const_cast<char*>(title.c_str());
  column.iSubItem = count;
  SendMessageA(control->Hwnd, LVM_INSERTCOLUMNA, count, reinterpret_cast<LPARAM>(&column));
}

void Win32Platform::SetColumnWidth(int id, int column, int width) {
  Control* control = FindControl(id);
  if (control && control->Kind == ControlKind::ListView)
    SendMessageA(control->Hwnd, LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0));
}

int Win32Platform::ColumnWidth(int id, int column) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return 0;
  return static_cast<int>(SendMessageA(control->Hwnd, LVM_GETCOLUMNWIDTH, column, 0));
}

// Drops both the source and the added rows, then tells the control at once, so it shrinks to 0
// rows.
void Win32Platform::ClearRows(int id) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return;
  control->FromSource.Reset(nullptr, 0);
  control->Rows.clear();
  SyncRowCount(*control);
}

void Win32Platform::SetRowSource(int id, const RowSource* source, int count) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return;
  control->Rows.clear();
  // A negative count is treated as 0, and rows added earlier with AddRow are dropped.
  control->FromSource.Reset(source, static_cast<std::size_t>(std::max(count, 0)));
  // New rows: no row is selected, as after ClearRows, and the control is
  // told the count afresh, so that no row it drew before stays drawn.
  LVITEMA none{};
  none.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(control->Hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(&none));
  const int rows = static_cast<int>(RowTotal(*control));
  // Flags 0 make the whole list repaint, even when the count is unchanged.
  SendMessageA(control->Hwnd, LVM_SETITEMCOUNT, rows, 0);
  control->SyncedCount = rows;
}

// Only the kept rows change here; SyncedCount stays behind until SyncRowCount next runs.
void Win32Platform::AddRow(int id, const ListRow& row) {
  Control* control = FindControl(id);
  // The control learns the new count the next time it may paint.
  if (control && control->Kind == ControlKind::ListView) control->Rows.push_back(row);
}

// Source rows are changed through FromSource.Change, and added rows are overwritten in place. Only
// a row the control already knows about is redrawn; a later one is drawn once the count is synced.
void Win32Platform::SetRow(int id, int index, const ListRow& row) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView || index < 0 ||
      index >= static_cast<int>(RowTotal(*control)))
    return;
  const auto at = static_cast<std::size_t>(index);
  if (at < control->FromSource.size()) {
    control->FromSource.Change(at, row);
  } else {
    control->Rows[at - control->FromSource.size()] = row;
  }
  if (index < control->SyncedCount)
    SendMessageA(control->Hwnd, LVM_REDRAWITEMS, index, index);
}

// An invalid id or index gives a default ListRow, since ReadRow's result is not checked.
ListRow Win32Platform::Row(int id, int index) {
  ListRow row;
  ReadRow(id, index, row);
  return row;
}

// row serves as RowOf's scratch. When RowOf returned that same object, the copy is skipped.
bool Win32Platform::ReadRow(int id, int index, ListRow& row) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView || index < 0 ||
      index >= static_cast<int>(RowTotal(*control)))
    return false;
  const ListRow& found = RowOf(*control, static_cast<std::size_t>(index), row);
  if (&found != &row) row = found;
  return true;
}

int Win32Platform::RowCount(int id) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return 0;
  return static_cast<int>(RowTotal(*control));
}

// Syncs first, so the control's selection refers to the current rows. Returns -1 when no row is
// selected or the control is not a list.
int Win32Platform::SelectedRow(int id) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return -1;
  SyncRowCount(*control);
  return static_cast<int>(
      SendMessageA(control->Hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Clears selection and focus from every row first, so an index out of range, or past the synced
// count, leaves nothing selected. Otherwise the row is selected, focused and scrolled fully into
// view (FALSE asks for the whole row).
void Win32Platform::SelectRow(int id, int index) {
  Control* control = FindControl(id);
  if (!control || control->Kind != ControlKind::ListView) return;
  SyncRowCount(*control);
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  state.state = 0;
  SendMessageA(control->Hwnd, LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
               reinterpret_cast<LPARAM>(&state));
  if (index < 0 || index >= control->SyncedCount) return;
  state.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageA(control->Hwnd, LVM_SETITEMSTATE, index, reinterpret_cast<LPARAM>(&state));
  SendMessageA(control->Hwnd, LVM_ENSUREVISIBLE, index, FALSE);
}

// Fills the text and picture of one cell the control is about to draw; requests outside the rows
// are ignored. lstrcpynA cuts the text to the buffer and always ends it with a terminator.
void Win32Platform::FillDisplayInfo(const Control& control, LVITEMA& item) {
  if (item.iItem < 0 || item.iItem >= static_cast<int>(RowTotal(control))) return;
  ListRow scratch;
  const ListRow& row = RowOf(control, static_cast<std::size_t>(item.iItem), scratch);
  if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0)
    lstrcpynA(item.pszText, ColumnText(row, item.iSubItem).c_str(), item.cchTextMax);
  if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) item.iImage = ImageIndexFor(row.IconId);
}

void Win32Platform::FillDisplayInfoWide(const Control& control, LVITEMW& item) {
  if (item.iItem < 0 || item.iItem >= static_cast<int>(RowTotal(control))) return;
  ListRow scratch;
  const ListRow& row = RowOf(control, static_cast<std::size_t>(item.iItem), scratch);
  if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
    const std::string& text = ColumnText(row, item.iSubItem);
    // Converts from the ANSI code page, leaving room for a terminator. Passing text.size() means
    // the source has no terminator, so one is written by hand; a failed conversion returns 0, and
    // the text is then empty.
    int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()),
                                     item.pszText, item.cchTextMax - 1);
    item.pszText[std::max(0, length)] = L'\0';
  }
  if ((item.mask & LVIF_IMAGE) && item.iSubItem == 0) item.iImage = ImageIndexFor(row.IconId);
}

// Searches Column1 from iStart, wrapping around. With 5 rows and iStart 3 it tries 3, 4, 0, 1, 2.
// An iStart equal to the count wraps to 0 through the modulo.
int Win32Platform::FindRowByPrefix(const Control& control, const NMLVFINDITEMA& find) {
  // Typing in a list jumps to the next file name that starts with the
  // letters typed (the first column holds only the picture).
  if (!(find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.lvfi.psz) return -1;
  int count = static_cast<int>(RowTotal(control));
  if (count == 0) return -1;
  int start = std::clamp(find.iStart, 0, count);
  ListRow scratch;
  for (int step = 0; step < count; ++step) {
    int index = (start + step) % count;
    const ListRow& row = RowOf(control, static_cast<std::size_t>(index), scratch);
    if (StartsWithNoCase(row.Column1, find.lvfi.psz)) return index;
  }
  return -1;
}

// Returns true when the notification was handled, with result set where the notification needs a
// reply.
bool Win32Platform::HandleListNotify(int id, Control& control, NMHDR* header, LRESULT& result) {
  switch (header->code) {
    case LVN_GETDISPINFOA:
      FillDisplayInfo(control, reinterpret_cast<NMLVDISPINFOA*>(header)->item);
      return true;
    case LVN_GETDISPINFOW:
      FillDisplayInfoWide(control, reinterpret_cast<NMLVDISPINFOW*>(header)->item);
      return true;
    case LVN_ODFINDITEMA:
      result = FindRowByPrefix(control, *reinterpret_cast<NMLVFINDITEMA*>(header));
      return true;
    case NM_CUSTOMDRAW: {
      auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
      if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        // Asks the control for a notification before each row, so rows can be coloured one by one.
        result = CDRF_NOTIFYITEMDRAW;
        return true;
      }
      if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        auto index = static_cast<std::size_t>(draw->nmcd.dwItemSpec);
        ListRow scratch;
        // Rows marked Red get red text; CDRF_NEWFONT tells the control its colours were changed.
        if (index < RowTotal(control) && RowOf(control, index, scratch).Red) {
          draw->clrText = RGB(255, 0, 0);
          result = CDRF_NEWFONT;
        } else {
          result = CDRF_DODEFAULT;
        }
        return true;
      }
      return false;
    }
    case NM_CLICK:
      // One click on a row opens it.
      if (reinterpret_cast<NMITEMACTIVATE*>(header)->iItem >= 0)
        PushEvent(EventKind::Control, control.Window, id);
      return true;
    case NM_RETURN:
      // Return sends an event only when a row is selected.
      if (SelectedRow(id) >= 0) PushEvent(EventKind::Control, control.Window, id);
      return true;
    default:
      return false;
  }
}

}  // namespace pelagrim
