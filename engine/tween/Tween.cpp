// Tween's static calls, forwarded to the current Ticker's tween engine.
#include "engine/tween/Tween.hpp"

#include "engine/time/Ticker.hpp"
#include "engine/tween/TweenEngine.hpp"

namespace engine {

namespace {
// Looked up afresh for each call, so a change of Ticker takes effect at once. A handle is
// therefore searched for in the engine current now, which need not be the one that made it.
TweenEngine& engineNow() { return Ticker::current().tweens(); }
}  // namespace

TweenHandle Tween::to(Tweenable& target, double seconds, std::initializer_list<PropertyEnd> ends,
                      TweenOptions options) {
    // The temporary vector need only last for this call: the engine copies names and values into
    // its own tracks.
    return engineNow().to(target, seconds, std::vector<PropertyEnd>(ends), std::move(options));
}

TweenHandle Tween::to(Tweenable& target, double seconds, const std::vector<PropertyEnd>& ends, TweenOptions options) {
    return engineNow().to(target, seconds, ends, std::move(options));
}

TweenHandle Tween::from(Tweenable& target, double seconds, std::initializer_list<PropertyEnd> starts,
                        TweenOptions options) {
    return engineNow().from(target, seconds, std::vector<PropertyEnd>(starts), std::move(options));
}

TweenHandle Tween::from(Tweenable& target, double seconds, const std::vector<PropertyEnd>& starts,
                        TweenOptions options) {
    return engineNow().from(target, seconds, starts, std::move(options));
}

// The engine keeps the field pointers and writes through them on later frames, so the record must
// stay in place until the tween ends or is killed.
TweenHandle Tween::toFields(const void* key, double seconds, const std::vector<FieldEnd>& ends, TweenOptions options) {
    return engineNow().to(key, seconds, ends, std::move(options));
}

TweenHandle Tween::fromFields(const void* key, double seconds, const std::vector<FieldEnd>& starts,
                              TweenOptions options) {
    return engineNow().from(key, seconds, starts, std::move(options));
}

// A delayed call has no key, so killTweensOf() does not reach it; kill() with its handle or
// killAll() does.
TweenHandle Tween::delayedCall(double seconds, std::function<void()> fn) {
    return engineNow().delayedCall(seconds, std::move(fn));
}

void Tween::kill(TweenHandle handle) { engineNow().kill(handle); }
bool Tween::isActive(TweenHandle handle) { return engineNow().isActive(handle); }
// Drops waiting delayed calls as well as tweens.
void Tween::killAll() { engineNow().killAll(); }
void Tween::killKey(const void* key) { engineNow().killTweensOf(key); }
bool Tween::isTweeningKey(const void* key) { return engineNow().isTweening(key); }

}  // namespace engine
