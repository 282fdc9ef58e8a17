// Once the home screen has first appeared: the social-sharing set-up.
#pragma once

namespace brellmoor {

class SocialMediaInitCommand {
public:
    // The social application identifier, a setting of the build.
    static inline const char* const SOCIAL_APP_ID = "730518294617052";

    SocialMediaInitCommand();
};

}  // namespace brellmoor
