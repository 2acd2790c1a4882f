// Headless list views (icon column, two text columns, red rows, one selected
// row) and text lists.

#include "platform/headless/headless_platform.h"

#include <algorithm>

namespace pelagrim {

namespace {

// A negative index is rejected before the size is compared as an int.
bool InRange(int index, std::size_t size) {
  return index >= 0 && index < static_cast<int>(size);
}

}  // namespace

// ---------------------------------------------------------------- list views

void HeadlessPlatform::AddListColumn(int id, const std::string& title, int width) {
  // A missing control, or a control of another kind, is ignored without notice. The same holds for
  // every call below.
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::ListView)) c->Columns.push_back({title, width});
}

void HeadlessPlatform::SetColumnWidth(int id, int column, int width) {
  HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  // A column index that does not exist changes nothing; ColumnWidth reports 0 for it.
  if (c != nullptr && InRange(column, c->Columns.size())) {
    c->Columns[static_cast<std::size_t>(column)].Width = width;
  }
}

int HeadlessPlatform::ColumnWidth(int id, int column) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  if (c == nullptr || !InRange(column, c->Columns.size())) return 0;
  return c->Columns[static_cast<std::size_t>(column)].Width;
}

void HeadlessPlatform::ClearRows(int id) {
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::ListView)) {
    c->Rows.clear();
    // The selection is cleared because no row remains for its index to name.
    c->SelectedRow = -1;
  }
}

void HeadlessPlatform::AddRow(int id, const ListRow& row) {
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::ListView)) c->Rows.push_back(row);
}

void HeadlessPlatform::SetRowSource(int id, const RowSource* source, int count) {
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::ListView)) {
    // A negative count is clamped to 0, so the cast to size_t cannot wrap to a huge row count. The
    // old selection is dropped because the rows now come from the source.
    c->Rows.SetSource(source, static_cast<std::size_t>(std::max(count, 0)));
    c->SelectedRow = -1;
  }
}

void HeadlessPlatform::SetRow(int id, int index, const ListRow& row) {
  HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  if (c != nullptr && InRange(index, c->Rows.size())) {
    // Only existing rows are replaced; an index at or past the end does not append a row.
    c->Rows.Set(static_cast<std::size_t>(index), row);
  }
}

ListRow HeadlessPlatform::Row(int id, int index) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  // An unknown view or row yields an empty ListRow. ReadRow instead returns false and leaves the
  // caller's row untouched.
  if (c == nullptr || !InRange(index, c->Rows.size())) return ListRow{};
  return c->Rows[static_cast<std::size_t>(index)];
}

bool HeadlessPlatform::ReadRow(int id, int index, ListRow& row) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  if (c == nullptr || !InRange(index, c->Rows.size())) return false;
  // Fills the caller's row in place rather than returning a new one.
  c->Rows.ReadInto(static_cast<std::size_t>(index), row);
  return true;
}

int HeadlessPlatform::RowCount(int id) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  return c == nullptr ? 0 : static_cast<int>(c->Rows.size());
}

int HeadlessPlatform::SelectedRow(int id) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  // -1 means no selection, and it is also the answer for an unknown view.
  return c == nullptr ? -1 : c->SelectedRow;
}

void HeadlessPlatform::SelectRow(int id, int index) {
  HeadlessControl* c = CtlOfKind(id, ControlKind::ListView);
  if (c == nullptr) return;
  // -1 clears the selection. Any other out-of-range index leaves the previous selection as it was.
  if (index == -1 || InRange(index, c->Rows.size())) c->SelectedRow = index;
}

// ---------------------------------------------------------------- text lists

void HeadlessPlatform::ClearLines(int id) {
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::TextList)) {
    c->Lines.clear();
    // As in ClearRows, a selection index has no line left to name.
    c->SelectedLine = -1;
  }
}

void HeadlessPlatform::AddLine(int id, const std::string& text) {
  if (HeadlessControl* c = CtlOfKind(id, ControlKind::TextList)) c->Lines.push_back(text);
}

int HeadlessPlatform::LineCount(int id) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::TextList);
  return c == nullptr ? 0 : static_cast<int>(c->Lines.size());
}

std::string HeadlessPlatform::Line(int id, int index) {
  const HeadlessControl* c = CtlOfKind(id, ControlKind::TextList);
  // An unknown list or an out-of-range line reads as an empty string.
  if (c == nullptr || !InRange(index, c->Lines.size())) return "";
  return c->Lines[static_cast<std::size_t>(index)];
}

void HeadlessPlatform::SelectLine(int id, int index) {
  HeadlessControl* c = CtlOfKind(id, ControlKind::TextList);
  // A list without selection keeps none; the line is still scrolled to.
  if (c == nullptr || !c->Desc.SelectableRows) return;
  // The rule is the same as in SelectRow: -1 clears the selection, and other out-of-range indexes
  // are ignored.
  if (index == -1 || InRange(index, c->Lines.size())) c->SelectedLine = index;
}

}  // namespace pelagrim
