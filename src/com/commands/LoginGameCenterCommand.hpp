// Once the home screen has first appeared: the game service's set-up, which signs in by itself on
// the first run only (Android) or at every start (iOS).
#pragma once

namespace brellmoor {

class LoginGameCenterCommand {
public:
    LoginGameCenterCommand();
};

}  // namespace brellmoor
