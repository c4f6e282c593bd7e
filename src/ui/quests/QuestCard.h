#pragma once

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "model/quests/Quest.h"

namespace ui {

/// One quest in the strip: open in full while it is the one to work on, otherwise small, with a tick or a lock.
class QuestCard final : public Component {
public:
    struct Settings {
        Ref<Image> Background;
        Color ActiveBackground;
        Color InactiveBackground;
        /// The chapter's header, the description and the rewards.
        Ref<SceneObject> Details;
        Ref<Text> ChapterName;
        Ref<Image> QuestImage;
        Ref<Text> QuestTypeText;
        Ref<Text> QuestDescription;
        /// Its root is a ResourceRewardView.
        Template RewardView;
        Ref<SceneObject> RewardsParent;
        Ref<Image> QuestStatus;
        std::string QuestStatusComplete;
        std::string QuestStatusUnavailable;
    };
    explicit QuestCard(Settings settings) : _settings(std::move(settings)) {}

    model::Quest& Quest() const { return *_quest; }

    void Setup(model::Quest& quest, std::string chapterName);
    void Activate(bool withAnim);
    void Deactivate(bool withAnim);
    /// Turns the card edge-on; activating or deactivating it turns it back.
    Tween TurnAway();

private:
    void Inject(Container& container) override;
    void ShowDetails(bool isShown);
    Tween ScaleTo(const Vec3& scale, float duration);

    Settings _settings;
    Ref<Container> _container;
    model::Quest* _quest = nullptr;
    Tween _scaling;
};

}  // namespace ui
