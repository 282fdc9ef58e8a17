// Draws a display tree, redrawing only what changed.
#include "engine/render/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/display/Bitmap.hpp"
#include "engine/display/DisplayObjectContainer.hpp"
#include "engine/display/Graphics.hpp"
#include "engine/display/NineSliceBitmap.hpp"
#include "engine/render/SdlPainter.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/render/SoftwarePainter.hpp"

namespace engine {

namespace {
// Flattens a display tree into a list of items, back to front, and has a painter draw them, either
// everywhere or only where the list differs from the last one. collect builds the list, addDamage
// compares it with drawn_, mergeDamage reduces the differences to a few rectangles, and paint
// replays the items inside each. render and renderChanges store the new list in drawn_ for the
// next comparison. drawSubtree is a one-off that leaves drawn_ alone. rootToTarget_ must be set
// before each collect, since masks are placed with it.
int roundPixel(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Rounds the edges rather than the size, so that neighbours sharing an edge leave no gap or
// overlap: x 0.4 and width 10.4 give 0 to 11, and a rectangle starting at 10.8 starts at 11.
// Halves round up below zero too: -1.5 gives -1.
PixelRect toPixels(const Rect& r) {
    int l = roundPixel(r.x), t = roundPixel(r.y);
    return {l, t, roundPixel(r.right()) - l, roundPixel(r.bottom()) - t};
}

PixelRect intersect(const PixelRect& a, const PixelRect& b) { return SoftwareCanvas::intersect(a, b); }

PixelRect unite(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle adds nothing; otherwise its position would stretch the result.
    // mergeDamage relies on this when it starts from an empty one.
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    return {l, t, std::max(a.x + a.width, b.x + b.width) - l, std::max(a.y + a.height, b.y + b.height) - t};
}

// Widened before multiplying, so that a large rectangle can't overflow int.
long long area(const PixelRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width) * r.height; }

bool covers(const PixelRect& outer, const PixelRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.width >= inner.x + inner.width &&
           outer.y + outer.height >= inner.y + inner.height;
}

// Above this many separate rectangles a frame redraws their common bounds instead.
constexpr std::size_t kMaxDamageRects = 12;
}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) {
    auto sdl = std::make_unique<SdlPainter>(renderer);
    // A plain pointer to the painter that painter_ is about to own, kept to reach the SDL renderer
    // and the textures, which Painter doesn't offer.
    sdlPainter_ = sdl.get();
    painter_ = std::move(sdl);
}

Renderer::Renderer(SDL_Surface* target) : painter_(std::make_unique<SoftwarePainter>(target, opacity_)) {}

SDL_Renderer* Renderer::sdlRenderer() const { return sdlPainter_ ? sdlPainter_->renderer() : nullptr; }

const TextureCache& Renderer::textures() const {
    // An empty cache, so that callers get a valid reference when drawing to a surface.
    static const TextureCache none(nullptr);
    return sdlPainter_ ? sdlPainter_->textures() : none;
}

// Leaves out node and part, so that addDamage can match equal items from different objects. bounds
// needs no test, as it follows from dest and clip. Pictures are compared by pointer and revision,
// not pixel by pixel.
bool Renderer::Item::drawsSame(const Item& o) const {
    return data == o.data && revision == o.revision && source == o.source && dest == o.dest && flipX == o.flipX &&
           flipY == o.flipY && colour == o.colour && argb == o.argb && rows == o.rows && clipped == o.clipped &&
           (!clipped || clip == o.clip);
}

bool Renderer::needsRender(const DisplayObject& root) const {
    if (!drawnOnce_ || root.treeChanged()) return true;
    // A bitmap edited in place shows up as a revision other than the one stored when it was
    // collected.
    for (const auto& item : drawn_)
        if (item.data && item.data->revision() != item.revision) return true;
    return false;
}

// Goes depth first: a node's fills, then its picture, then its children in order, which makes the
// order of out the stacking order. replaceLocal stands in for the first node's own transform;
// children are passed null and use theirs.
void Renderer::collect(const DisplayObject& node, const State& parent, const Transform2D* replaceLocal,
                       std::vector<Item>& out) {
    // Returning here leaves out the whole subtree, as do the alpha and clip tests below.
    if (!node.visible() || node.isMask()) return;
    State state;
    state.transform = parent.transform.combine(replaceLocal ? *replaceLocal : node.localTransform());
    ColorTransform own = node.colorTransform();
    own.alphaMultiplier *= node.alpha();
    state.colour = parent.colour.concat(own);
    // An alpha offset above zero can make even a zero multiplier visible, so both are tested.
    if (state.colour.alphaMultiplier <= 0.0 && state.colour.alphaOffset <= 0.0) return;
    state.clip = parent.clip;
    state.clipped = parent.clipped;
    // The first clip is taken as it is and later ones narrow it. clipped tells "no clip" apart
    // from a clip that has become empty.
    auto clipTo = [&](const PixelRect& r) {
        state.clip = state.clipped ? intersect(state.clip, r) : r;
        state.clipped = true;
    };
    if (node.clipRect()) clipTo(toPixels(state.transform.apply(*node.clipRect())));
    // A mask cuts by its bounding box, not by its shape. Its bounds are in root space, hence
    // rootToTarget_ and not the node's transform.
    if (const DisplayObject* mask = node.mask()) clipTo(toPixels(rootToTarget_.apply(mask->getBounds(nullptr))));
    if (state.clipped && state.clip.isEmpty()) return;

    if (const Graphics* g = node.graphicsOrNull()) {
        if (!g->empty()) collectGraphics(node, *g, state, out);
    }
    if (auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        if (bitmap->bitmapData()) {
            PixelRect src = bitmap->shownRect();
            if (!src.isEmpty())
                collectImage(node, 0, bitmap->bitmapData(), src,
                             {0.0, 0.0, static_cast<double>(src.width), static_cast<double>(src.height)}, state, out);
        }
    } else if (auto* nine = dynamic_cast<const NineSliceBitmap*>(&node)) {
        int part = 0;
        for (const auto& slice : nine->slices())
            collectImage(node, part++, nine->bitmapData(), slice.source, slice.dest, state, out);
    }
    if (const auto* c = node.asContainer()) {
        for (int i = 0; i < c->numChildren(); ++i) collect(*c->getChildAt(i), state, nullptr, out);
    }
}

void Renderer::collectImage(const DisplayObject& node, int part, const std::shared_ptr<const BitmapData>& data,
                            const PixelRect& source, const Rect& dest, const State& state, std::vector<Item>& out) {
    if (!data || data->isEmpty()) return;
    Item item;
    item.node = &node;
    item.part = part;
    item.data = data;
    // Remembered so that needsRender and drawsSame notice later edits to the pixels.
    item.revision = data->revision();
    item.source = source;
    item.dest = toPixels(state.transform.apply(dest));
    if (item.dest.isEmpty()) return;
    item.flipX = state.transform.scaleX < 0;
    item.flipY = state.transform.scaleY < 0;
    item.colour = state.colour;
    item.clip = state.clip;
    item.clipped = state.clipped;
    // bounds is the visible part, used for damage and clipping. dest stays uncut, because the
    // painter scales source onto all of it and a cut dest would shift the picture.
    item.bounds = state.clipped ? intersect(item.dest, state.clip) : item.dest;
    if (item.bounds.isEmpty()) return;
    out.push_back(std::move(item));
}

void Renderer::collectGraphics(const DisplayObject& node, const Graphics& graphics, const State& state,
                               std::vector<Item>& out) {
    const Transform2D& t = state.transform;
    // Fills are numbered from 1001 and picture parts from 0, so that a node with both gets
    // distinct keys in addDamage.
    int part = 1000;
    for (const auto& fill : graphics.fills()) {
        ++part;
        // An alpha of 0.5 becomes 128, so colour 0xFF0000 gives 0x80FF0000 before the node's
        // colour transform is applied.
        std::uint32_t argb = (static_cast<std::uint32_t>(Painter::toByte(fill.alpha)) << 24) | fill.colour;
        argb = state.colour.apply(argb);
        if ((argb >> 24) == 0) continue;
        PixelRect box = toPixels(t.apply(fill.rect));
        if (box.isEmpty()) continue;
        Item item;
        item.node = &node;
        item.part = part;
        item.dest = box;
        item.argb = argb;
        item.clip = state.clip;
        item.clipped = state.clipped;
        if (fill.cornerRadius > 0.0) {
            for (int py = box.y; py < box.y + box.height; ++py) {
                // Takes the middle of the pixel row back to the fill's own coordinates, where
                // cornerInset measures from the top of the rectangle.
                double localY = t.applyInverse({0.0, py + 0.5}).y - fill.rect.y;
                double inset = Graphics::cornerInset(fill, localY) * std::abs(t.scaleX);
                // With box.x 10, width 100 and an inset of 2.6, the row runs from 13 to 107, 94
                // pixels wide.
                int l = roundPixel(box.x + inset), r = roundPixel(box.x + box.width - inset);
                if (r <= l) continue;
                auto& rows = item.rows;
                // A row with the same span as the one just above extends it, so the straight
                // middle part becomes one rectangle.
                if (!rows.empty() && rows.back().x == l && rows.back().width == r - l &&
                    rows.back().y + rows.back().height == py)
                    ++rows.back().height;
                else rows.push_back({l, py, r - l, 1});
            }
            // The painter takes empty rows to mean the plain rectangle, so a rounded fill with no
            // row left must be skipped here.
            if (item.rows.empty()) continue;
        }
        item.bounds = state.clipped ? intersect(box, state.clip) : box;
        if (item.bounds.isEmpty()) continue;
        out.push_back(std::move(item));
    }
}

void Renderer::addDamage(const std::vector<Item>& before, const std::vector<Item>& now) {
    // Items of the two lists are paired: first the same object drawing the same, then the same
    // picture at the same place from another object (a clip that made new bitmaps for the same
    // frame). Whatever stays unpaired, or is paired out of stacking order, is redrawn.
    using Key = std::pair<const DisplayObject*, int>;
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.first) ^ (static_cast<std::size_t>(k.second) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct PlaceHash {
        std::size_t operator()(const PixelRect& r) const {
            return static_cast<std::size_t>(r.x) * 73856093u ^ static_cast<std::size_t>(r.y) * 19349663u ^
                   static_cast<std::size_t>(r.width) * 83492791u ^ static_cast<std::size_t>(r.height);
        }
    };
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::unordered_map<Key, std::size_t, KeyHash> byObject;
    byObject.reserve(before.size());
    // emplace keeps the first entry when a key repeats; a later item with that key can still be
    // paired by place.
    for (std::size_t i = 0; i < before.size(); ++i) byObject.emplace(Key{before[i].node, before[i].part}, i);
    std::vector<std::size_t> pair(now.size(), kNone);
    // Each earlier item is paired at most once; the ones left over at the end are those that
    // disappeared.
    std::vector<bool> taken(before.size(), false);
    for (std::size_t n = 0; n < now.size(); ++n) {
        auto it = byObject.find(Key{now[n].node, now[n].part});
        if (it != byObject.end() && !taken[it->second] && before[it->second].drawsSame(now[n])) {
            pair[n] = it->second;
            taken[it->second] = true;
        }
    }
    // A multimap, because several items can share one dest, such as stacked pictures of the same
    // size.
    std::unordered_multimap<PixelRect, std::size_t, PlaceHash> byPlace;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!taken[i]) byPlace.emplace(before[i].dest, i);
    for (std::size_t n = 0; n < now.size(); ++n) {
        if (pair[n] != kNone) continue;
        auto [from, to] = byPlace.equal_range(now[n].dest);
        for (auto it = from; it != to; ++it) {
            if (taken[it->second] || !before[it->second].drawsSame(now[n])) continue;
            pair[n] = it->second;
            taken[it->second] = true;
            break;
        }
    }
    // The highest earlier position met so far. If A, B, C becomes B, C, A, the pairs are 1, 2, 0:
    // A falls below 2 and is redrawn, while B and C are left alone.
    std::size_t furthest = 0;
    bool any = false;
    for (std::size_t n = 0; n < now.size(); ++n) {
        if (pair[n] == kNone) {
            changed_.push_back(now[n].bounds);
            continue;
        }
        // Drawn before something it used to follow: it changed places in the stacking order.
        if (any && pair[n] < furthest) {
            changed_.push_back(before[pair[n]].bounds);
            changed_.push_back(now[n].bounds);
        }
        furthest = std::max(furthest, pair[n]);
        any = true;
    }
    // Where an item has gone, whatever lay beneath it has to be drawn again.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!taken[i]) changed_.push_back(before[i].bounds);
}

void Renderer::mergeDamage() {
    const PixelRect target = painter_->targetBounds();
    std::vector<PixelRect> rects;
    long long total = 0;
    for (const auto& r : changed_) {
        // Cut to the target first, so that parts off the screen count neither in the total nor in
        // the unions.
        PixelRect c = intersect(r, target);
        if (c.isEmpty()) continue;
        rects.push_back(c);
        total += area(c);
    }
    // Rectangles that overlap, or whose union wastes little, become one.
    for (bool merged = true; merged && rects.size() > 1;) {
        // The search starts over after each merge, as the grown rectangle may now reach others. It
        // ends because every merge removes one rectangle.
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !merged; ++j) {
                PixelRect u = unite(rects[i], rects[j]);
                // Allows 4096 wasted pixels. Two 100 x 100 squares at x 0 and 400 have a union of
                // 50000 against 20000 + 4096, so they stay apart; at x 0 and 120 it is 22000 and
                // they join.
                if (area(u) <= area(rects[i]) + area(rects[j]) + 4096 || !intersect(rects[i], rects[j]).isEmpty()) {
                    rects[i] = u;
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
    }
    // total was summed before merging, so overlaps count more than once. On a 720 x 1280 target,
    // more than 460800 damaged pixels lead to a single rectangle.
    if (rects.size() > kMaxDamageRects || total * 2 > area(target)) {
        PixelRect all;
        for (const auto& r : rects) all = unite(all, r);
        rects.clear();
        if (!all.isEmpty()) rects.push_back(all);
    }
    changed_ = std::move(rects);
}

void Renderer::beginPass() {
    drawCalls_ = 0;
    painter_->beginPass();
}

void Renderer::render(DisplayObject& root, std::uint32_t background) {
    // Here the root's space is the target's; this also undoes a mapping left by drawSubtree.
    rootToTarget_ = {};
    std::vector<Item> now;
    collect(root, State{}, nullptr, now);
    beginPass();
    changed_.assign(1, painter_->targetBounds());
    paint(now, changed_.front(), true, background);
    painter_->endPass();
    keep(now);
    drawnOnce_ = true;
    drawnTarget_ = painter_->targetBounds();
    // Done last: from here needsRender reports only what changes after this frame.
    root.consumeTreeChanged();
}

// The returned reference is to changed_, which the next render or renderChanges overwrites. An
// empty list means no pixel was redrawn.
const std::vector<PixelRect>& Renderer::renderChanges(DisplayObject& root, std::uint32_t background) {
    const PixelRect target = painter_->targetBounds();
    // The earlier list describes the target's content only if something was drawn at this same
    // size; otherwise everything is drawn.
    if (!drawnOnce_ || !(target == drawnTarget_)) {
        render(root, background);
        return changed_;
    }
    changed_.clear();
    if (!needsRender(root)) return changed_;
    rootToTarget_ = {};
    std::vector<Item> now;
    collect(root, State{}, nullptr, now);
    addDamage(drawn_, now);
    mergeDamage();
    beginPass();
    // changed_ may be empty here, when the tree was marked changed but looks the same. The list is
    // still stored and the mark cleared, so the next call can return early.
    for (const auto& r : changed_) paint(now, r, true, background);
    painter_->endPass();
    keep(now);
    root.consumeTreeChanged();
    return changed_;
}

void Renderer::keep(std::vector<Item>& items) {
    // items is emptied by the move, so the code below reads drawn_.
    drawn_ = std::move(items);
    // Bitmaps gone from the screen leave the opacity table now and then.
    if (opacity_.size() <= 2 * drawn_.size() + 256) return;
    // With 100 items the table is trimmed once it passes 456 entries, and then holds at most one
    // per item, so trimming stays rare.
    std::vector<std::uint64_t> shown;
    for (const auto& item : drawn_)
        if (item.data) shown.push_back(item.data->uniqueId());
    opacity_.keepOnly(shown);
}

void Renderer::drawSubtree(const DisplayObject& object, const Transform2D& transform) {
    // Masks are placed by their bounds in the tree's root space; map those into the target.
    rootToTarget_ = transform.combine(object.globalTransform().inverse());
    std::vector<Item> items;
    collect(object, State{}, &transform, items);
    beginPass();
    // No clear: the subtree is blended over what the target already holds.
    paint(items, painter_->targetBounds(), false, 0);
    painter_->endPass();
}

bool Renderer::coversOpaque(const Item& item, const PixelRect& area) {
    // The colour must be the identity, since a colour transform could lower the alpha. isOpaque
    // comes last because it may have to scan the whole bitmap.
    return item.data && item.colour.isIdentity() && covers(item.bounds, area) && opacity_.isOpaque(*item.data);
}

void Renderer::paint(const std::vector<Item>& items, const PixelRect& area, bool clear, std::uint32_t background) {
    if (area.isEmpty()) return;
    // An opaque picture under everything (the usual background) makes the clear redundant.
    if (clear && !(!items.empty() && coversOpaque(items.front(), area))) painter_->clear(area, background);
    for (const auto& item : items) {
        // Cut to the area being redrawn, so that blended items aren't laid a second time over
        // pixels outside it.
        PixelRect clip = intersect(item.bounds, area);
        if (!clip.isEmpty()) drawItem(item, clip);
    }
}

void Renderer::drawItem(const Item& item, const PixelRect& clip) {
    ++drawCalls_;
    // An item without data is a fill. Shapes are passed whole and clip does the cutting.
    if (item.data) painter_->drawImage(*item.data, item.source, item.dest, item.flipX, item.flipY, item.colour, clip);
    else painter_->fill(item.dest, item.rows, item.argb, clip);
}

}  // namespace engine
