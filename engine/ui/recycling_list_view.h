#pragma once
// A vertical list of many rows drawn with a few row objects. The list view's object is the
// viewport (give it a RectMask2D and a raycast-target background so drags anywhere in it
// scroll); it creates a "Content" child that holds the rows. Row objects come from a template
// and are reused: whenever a row object is given a row index to show, every component on it
// that implements IRecyclingListRow is asked to Reload. Only the rows that overlap the viewport
// exist, so the number of row objects stays at the viewport's height in rows, plus one.
// Dragging (or the mouse wheel) scrolls, clamped to the list's ends.
//
// Rows of several slots (four items per row): SetRowCount(RowsForItems(items, 4)); the row's
// Reload draws items index * 4 + slot.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {

class RecyclingListView;

class IRecyclingListRow {
public:
    virtual void Reload(RecyclingListView& view, int index) = 0;

protected:
    ~IRecyclingListRow() = default;
};

class RecyclingListView : public Component, public IDragHandler, public IScrollHandler {
public:
    // Resource path of the row template (engine/core/templates.h).
    void SetRowTemplate(std::string path);
    float RowHeight() const { return _rowHeight; }
    void SetRowHeight(float height);
    int RowCount() const { return _rowCount; }
    // Sets the number of rows and reloads every row shown (the data behind them changed).
    void SetRowCount(int rows);
    static int RowsForItems(int items, int slotsPerRow);

    // How far the content is scrolled from the top, in the viewport's units; clamped to
    // 0..MaxScrollOffset().
    float ScrollOffset() const { return _scrollOffset; }
    void SetScrollOffset(float offset);
    void ScrollToTop() { SetScrollOffset(0); }
    float MaxScrollOffset() const;

    // Reloads every row shown.
    void RefreshRows();
    GameObject* Content() const { return _content.Get(); }
    // Row objects made so far (shown or waiting for reuse).
    std::size_t RowObjectCount() const { return _rows.size(); }
    // The shown rows in index order.
    void ForEachShownRow(const std::function<void(GameObject& row, int index)>& fn) const;

    void OnDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Row {
        Handle<GameObject> object;
        int index = -1; // -1: waiting for reuse
    };
    enum class Reload { ChangedRowsOnly, AllShownRows };
    void Layout(Reload reload);
    void LayoutOnce(Reload reload);
    float ViewportHeight() const;
    // Screen points per viewport unit, vertically.
    float ScreenScale() const;
    GameObject* MakeRowObject();
    void PlaceRow(GameObject& row, int index) const;
    void ReloadRow(GameObject& row, int index);

    std::string _rowTemplate;
    float _rowHeight = 100;
    int _rowCount = 0;
    float _scrollOffset = 0;
    float _laidOutViewportHeight = -1;
    bool _templateMissing = false;
    bool _inLayout = false;
    bool _layoutAgain = false;
    Handle<GameObject> _content;
    std::vector<Row> _rows;
};

} // namespace engine
