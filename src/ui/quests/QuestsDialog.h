#pragma once

#include "engine/canvas/controls/Button.h"
#include "kit/dialog/DialogView.h"
#include "model/levels/LevelController.h"
#include "model/quests/QuestsService.h"
#include "ui/quests/QuestCard.h"

namespace ui {

/// A level's chain of quests as a strip of cards, centred on the first whose reward has not been taken.
class QuestsDialog final : public DialogView {
public:
    static constexpr std::string_view DialogName = "QuestsDialog";

    struct Args : DialogArgs {
        Level CurrentLevel;
    };
    struct Settings {
        DialogView::Settings View;
        Template CardTemplate;
        Ref<RectTransform> CardsParent;
        Ref<Button> TakeButton;
        /// Shown in place of the button while the quest is open, and when none is left.
        Ref<SceneObject> PendingNote;
        Ref<SceneObject> FinishedNote;
        float OffsetBetweenCards = 440;
    };
    explicit QuestsDialog(Settings settings) : DialogView(settings.View), _settings(std::move(settings)) {}

    Event<> RewardTaken;

    void Show() override;

private:
    void Inject(Container& container) override;

    void SpawnCards(const Level& level);
    /// Focuses on the first quest that has not been paid, and gives the strip's position for it.
    float SelectActiveCard();
    Task TakeReward();

    Settings _settings;
    Ref<Container> _container;
    QuestsService* _questsService = nullptr;
    std::vector<Ref<QuestCard>> _allQuestsCards;
    Ref<QuestCard> _activeCard;
};

}  // namespace ui
