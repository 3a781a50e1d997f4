/*
 * Shows a long vertical list through a small pool of row objects. The setters, scrolling, enabling
 * and a change of viewport height all end in Layout, which clamps the offset, moves the content,
 * retires the rows outside the viewport and gives free objects to the indices that came into view.
 * The pool is in no particular order: each entry carries the index it shows, and -1 marks it free.
 */
#include "engine/ui/recycling_list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/templates.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Stretches across the parent's width, hangs from its top edge.
void HangFromTop(RectTransform& rect, float topOffset, float height) {
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, height});
    // With the pivot on the top edge a positive offset moves the rectangle up. So the content
    // rises by the scroll offset, while row 3 of height 100 hangs at -300 inside it.
    rect.SetAnchoredPosition({0, topOffset});
}

} // namespace

void RecyclingListView::Awake() {
    RectTransform::Ensure(gameObject());
    GameObject* content = GameObject::Create("Content", gameObject());
    RectTransform::Ensure(content);
    _content = content;
}

void RecyclingListView::OnEnable() { Layout(Reload::ChangedRowsOnly); }

void RecyclingListView::LateUpdate() {
    // A viewport resized by its layout shows more or fewer rows.
    if (ViewportHeight() != _laidOutViewportHeight) Layout(Reload::ChangedRowsOnly);
}

void RecyclingListView::SetRowTemplate(std::string path) {
    _rowTemplate = std::move(path);
    // A new path gets a fresh try even when the previous template could not be made.
    _templateMissing = false;
    for (Row& row : _rows)
        if (GameObject* o = row.object.Get()) Object::Destroy(o);
    // The entries must go before Layout runs, or it could reuse objects of the old template.
    _rows.clear();
    Layout(Reload::AllShownRows);
}

void RecyclingListView::SetRowHeight(float height) {
    // LayoutOnce divides by the row height, so it must stay above zero.
    _rowHeight = height > 0 ? height : 1;
    Layout(Reload::AllShownRows);
}

void RecyclingListView::SetRowCount(int rows) {
    _rowCount = std::max(0, rows);
    Layout(Reload::AllShownRows);
}

int RecyclingListView::RowsForItems(int items, int slotsPerRow) {
    if (items <= 0 || slotsPerRow <= 0) return 0;
    // Rounds up so that a partly filled row counts: 9 items in rows of 4 give (9 + 3) / 4 = 3.
    return (items + slotsPerRow - 1) / slotsPerRow;
}

float RecyclingListView::MaxScrollOffset() const {
    // Ten rows of 100 in a viewport of 350 can scroll by 650; a list shorter than the viewport
    // gives 0.
    return std::max(0.0f, static_cast<float>(_rowCount) * _rowHeight - ViewportHeight());
}

void RecyclingListView::SetScrollOffset(float offset) {
    _scrollOffset = std::clamp(offset, 0.0f, MaxScrollOffset());
    Layout(Reload::ChangedRowsOnly);
}

void RecyclingListView::RefreshRows() { Layout(Reload::AllShownRows); }

void RecyclingListView::ForEachShownRow(const std::function<void(GameObject& row, int index)>& fn) const {
    // The pointers lead into _rows, so fn must not add or remove row entries.
    std::vector<const Row*> shown;
    for (const Row& row : _rows)
        if (row.index >= 0 && row.object) shown.push_back(&row);
    std::sort(shown.begin(), shown.end(), [](const Row* a, const Row* b) { return a->index < b->index; });
    for (const Row* row : shown)
        if (GameObject* o = row->object.Get()) fn(*o, row->index);
}

void RecyclingListView::OnDrag(PointerEventData& event) {
    if (event.isSecondaryDrag) return; // one finger scrolls
    const float scale = ScreenScale();
    // The drag is divided by the scale to get viewport units: 30 points at scale 2 scroll by 15. A
    // scale of 0 would divide by zero.
    if (scale > 0) SetScrollOffset(_scrollOffset + event.delta.y / scale);
}

void RecyclingListView::OnScroll(PointerEventData& event) {
    // A notch up (away from the user) moves towards the top.
    SetScrollOffset(_scrollOffset - event.scrollDelta.y * _rowHeight);
}

float RecyclingListView::ViewportHeight() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->GetRect().height : 0;
}

float RecyclingListView::ScreenScale() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return 0;
    return (rect->LocalToScreenPoint({0, 1}) - rect->LocalToScreenPoint({0, 0})).Length();
}

void RecyclingListView::Layout(Reload reload) {
    if (_inLayout) { // a row's Reload scrolled or resized the list: lay out once more after
        _layoutAgain = true;
        return;
    }
    _inLayout = true;
    do {
        _layoutAgain = false;
        LayoutOnce(reload);
        reload = Reload::ChangedRowsOnly; // every shown row has just been reloaded
    } while (_layoutAgain);
    _inLayout = false;
}

void RecyclingListView::LayoutOnce(Reload reload) {
    GameObject* content = _content.Get();
    if (!content || !IsActiveAndEnabled()) return; // laid out again when enabled
    const float viewport = ViewportHeight();
    _laidOutViewportHeight = viewport;
    // The row count, row height or viewport may have changed since the offset was last clamped.
    _scrollOffset = std::clamp(_scrollOffset, 0.0f, MaxScrollOffset());
    HangFromTop(*RectTransform::Ensure(content), _scrollOffset, static_cast<float>(_rowCount) * _rowHeight);

    // An empty list keeps last below first, so every row is retired and none is made.
    int first = 0, last = -1; // the rows overlapping the viewport
    if (_rowCount > 0) {
        // With offset 250, height 100 and viewport 300, first is 2, end is ceil(5.5) = 6 and last
        // is 5. The min matters for a viewport of height 0 scrolled to the end, where the division
        // gives _rowCount.
        first = std::min(_rowCount - 1, static_cast<int>(std::floor(_scrollOffset / _rowHeight)));
        const int end = static_cast<int>(std::ceil((_scrollOffset + std::max(viewport, 0.0f)) / _rowHeight));
        last = std::clamp(end - 1, first, _rowCount - 1);
    }
    // Must come before the loops below, which dereference the object of the entries they use.
    std::erase_if(_rows, [](const Row& row) { return !row.object; });
    for (Row& row : _rows) {
        if (row.index >= first && row.index <= last) continue;
        // Rows are retired before any index is filled, so an object that leaves at one end can
        // serve the other end in the same pass.
        row.index = -1;
        row.object->SetActive(false);
    }
    for (int index = first; index <= last; ++index) {
        auto shown = std::find_if(_rows.begin(), _rows.end(), [&](const Row& r) { return r.index == index; });
        if (shown != _rows.end()) {
            if (reload == Reload::AllShownRows) ReloadRow(*shown->object, index);
            continue;
        }
        auto free = std::find_if(_rows.begin(), _rows.end(), [](const Row& r) { return r.index < 0; });
        if (free == _rows.end()) {
            GameObject* made = MakeRowObject();
            if (!made) return;
            _rows.push_back({made, -1});
            // push_back may move the storage, so the iterator is taken anew.
            free = _rows.end() - 1;
        }
        free->index = index;
        GameObject& row = *free->object;
        PlaceRow(row, index);
        // Activation comes before ReloadRow, which passes over components that are not active and
        // enabled.
        row.SetActive(true);
        ReloadRow(row, index);
    }
}

GameObject* RecyclingListView::MakeRowObject() {
    if (_rowTemplate.empty() || _templateMissing) return nullptr;
    GameObject* row = Templates::Instantiate(_rowTemplate, _content.Get());
    if (!row) _templateMissing = true; // Instantiate logged it; do not retry every layout
    return row;
}

void RecyclingListView::PlaceRow(GameObject& row, int index) const {
    HangFromTop(*RectTransform::Ensure(&row), -static_cast<float>(index) * _rowHeight, _rowHeight);
}

void RecyclingListView::ReloadRow(GameObject& row, int index) {
    // Handles are gathered first because a Reload may add or destroy components, which would upset
    // a loop over Components().
    std::vector<Handle<Component>> handlers;
    for (const auto& c : row.Components())
        if (dynamic_cast<IRecyclingListRow*>(c.get())) handlers.emplace_back(c.get());
    for (const Handle<Component>& h : handlers)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) dynamic_cast<IRecyclingListRow*>(c)->Reload(*this, index);
}

} // namespace engine
