// What the section mediators share: the view in a public `view`, rendered once the assets are in.
#pragma once

#include <string>

#include "src/com/components/signals/SignalsManager.hpp"
#include "src/com/mediator/Mediator.hpp"
#include "src/com/views/View.hpp"

namespace brellmoor {

template <class V>
class SectionMediator : public Mediator {
public:
    SectionMediator(V* view, std::string renderedId) : view(view), renderedId_(std::move(renderedId)) {}

    // Renders the view, then sends ON_VIEW_RENDERED {id}.
    void onAssetsLoaded(const Payload*) override {
        view->renderView();
        SignalsManager::getInstance().dispatchSignal(SignalsManager::ON_VIEW_RENDERED, Payload{{"id", renderedId_}});
    }
    View* sectionView() override { return view; }

    V* view;

private:
    std::string renderedId_;
};

}  // namespace brellmoor
