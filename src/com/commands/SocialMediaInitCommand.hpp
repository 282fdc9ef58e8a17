// Once the home screen has first appeared: the social-sharing set-up, through its controller.
#pragma once

namespace brellmoor {

class SocialMediaInitCommand {
public:
    SocialMediaInitCommand();
};

}  // namespace brellmoor
