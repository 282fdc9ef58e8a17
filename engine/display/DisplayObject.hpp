// The base of everything in the display tree: position, scale, alpha, visibility, masks,
// colour transform, bounds, point conversion, listeners and tweenable properties.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/display/ColorTransform.hpp"
#include "engine/display/Transform2D.hpp"
#include "engine/events/Event.hpp"
#include "engine/events/EventListeners.hpp"
#include "engine/graphics/Geometry.hpp"
#include "engine/tween/Tweenable.hpp"

namespace engine {

class DisplayObjectContainer;
class Graphics;
class Stage;

class DisplayObject : public Tweenable {
public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Size in the parent's space: the bounds of the content times the scale.
    double width() const;
    double height() const;
    // Sets scaleX (scaleY) so that width (height) becomes `v`; the sign of the scale is kept.
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is on, or null when it is not on one.
    Stage* stage() const { return stage_; }
    // The top of the tree this object is in (itself when it has no parent).
    DisplayObject* root();

    // Interaction: mouseEnabled=false makes the object transparent to the pointer.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // A clip rectangle in this object's own space: only what falls inside it is drawn and hit.
    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect);
    // A mask object: this object is drawn and hit only inside the mask's bounds on the stage
    // (a rectangle; the mask's own pixels are not used). The mask is not drawn. Not owned:
    // the mask lives in the tree like any object; destroying either side unlinks them.
    DisplayObject* mask() const { return mask_; }
    void setMask(DisplayObject* mask);
    bool isMask() const { return maskedObject_ != nullptr; }

    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& t);

    // Transform from this object's space to its parent's, and to the stage (root).
    Transform2D localTransform() const { return {scaleX_, scaleY_, x_, y_}; }
    Transform2D globalTransform() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of the content in this object's own space, children included; empty when none.
    virtual Rect contentBounds() const = 0;
    // Bounds in `targetSpace`'s coordinates (null: the root's).
    Rect getBounds(const DisplayObject* targetSpace) const;

    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    virtual const DisplayObjectContainer* asContainer() const { return nullptr; }
    virtual const Graphics* graphicsOrNull() const { return nullptr; }

    // Listeners; the returned id removes the listener.
    int addEventListener(EventType type, EventListeners::Listener listener);
    bool removeEventListener(int id);
    // Adds a listener held by the returned handle: it is removed when the handle goes (and the
    // handle does nothing once this object is gone).
    [[nodiscard]] Registration listen(EventType type, EventListeners::Listener listener);
    bool hasEventListener(EventType type) const;
    // Runs this object's listeners of event.type with currentTarget = this.
    void dispatchHere(Event& event);
    // Dispatches to the target (this) and then to each ancestor until stopped.
    void dispatchBubbling(Event& event);

    // Ends with this object: what an engine::WeakRef to it watches, so that code holding one (or
    // running listeners that may destroy it) notices that it was destroyed meanwhile.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    // The tree changed since the last consumeTreeChanged() (read on the root).
    bool treeChanged() const { return treeChanged_; }
    bool consumeTreeChanged();
    void markChanged();

    bool hasTweenProperty(std::string_view name) const override;
    double getTweenProperty(std::string_view name) const override;
    void setTweenProperty(std::string_view name, double value) override;

protected:
    friend class DisplayObjectContainer;
    friend class StageEvents;
    virtual void setStage(Stage* stage);

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double scaleX_ = 1.0;
    double scaleY_ = 1.0;
    double alpha_ = 1.0;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool treeChanged_ = true;
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::optional<Rect> clipRect_;
    DisplayObject* mask_ = nullptr;
    DisplayObject* maskedObject_ = nullptr;
    ColorTransform colorTransform_;
    std::unique_ptr<EventListeners> listeners_;
    std::shared_ptr<const void> lifetime_;
};

}  // namespace engine
