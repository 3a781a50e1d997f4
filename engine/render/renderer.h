#pragma once
// Base of world-space drawables (sprites, particles, skeletal parts): drawn by every camera
// whose culling mask holds the object's layer, ordered by sorting layer, then sorting order,
// then distance (farther first), then tree order.
#include "engine/core/component.h"
#include "engine/render/affine_2d.h"
#include "engine/render/draw_list.h"

namespace engine {

class Renderer : public Component {
public:
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layer) { _sortingLayer = layer; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // Adds this renderer's meshes; `localToTarget` maps the object's local x-y to target pixels.
    virtual void Draw(DrawList& list, const Affine2D& localToTarget) const = 0;

private:
    int _sortingLayer = 0;
    int _sortingOrder = 0;
};

} // namespace engine
