/*
 * Maps each page to a point on the scroll view's normalized range and keeps one page current.
 * Releasing the pointer picks the page near the view, and a tap on the bar names one directly;
 * both then go through SetCurrentPage() and UpdateView(). The current type changes as soon as the
 * view sets off, while the active layout follows only on arrival, when the old page is hidden and
 * the new one shown.
 */
#include "ui/menu/navigation/MainMenuSwipeLayout.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace ui {

MainMenuLayoutPart& MainMenuSwipeLayout::GetWindowByType(MainMenuWindowType type) const {
    for (const auto& page : _settings.Pages) {
        if (page->WindowType() == type) return *page;
    }
    throw std::out_of_range("The menu has no page " + EnumName(type));
}

void MainMenuSwipeLayout::OnStart() {
    _settings.NavigationBar->Initialize();
    for (const auto& button : _settings.NavigationBar->ActiveMainMenuNavigationButtons())
        button->Clicked.Subscribe(this, &MainMenuSwipeLayout::OnNavigationButtonClicked);

    _activeLayout = GetWindowByType(_currentMenuWindowType);
    for (const auto& page : _settings.Pages) {
        // The points follow the enum's values, which must count up from 1 in page order. With
        // three pages the distance is 1 / 2, so types 1, 2 and 3 lie at 0, 0.5 and 1. There must
        // be at least two pages.
        page->Initialize(SubdivisionDistance() * static_cast<float>(static_cast<int>(page->WindowType()) - 1));
        if (page != _activeLayout) page->OnHide();
    }
    Run(SetLayoutAsActive(_activeLayout));
    UpdateView(false);
    // Places the view again after a short delay, as a resize does too, for the layout may have
    // changed the content's size by then.
    Run(SettleAfterLayout());
    Screen::Get().Resized.Subscribe(this, [this] { Run(SettleAfterLayout()); });
}

void MainMenuSwipeLayout::OnUpdate() {
    // A drag takes over from a running scroll, which would otherwise pull against it.
    if (_settings.ScrollRect->IsDragged()) _scrollTween.Kill();
    // A tap on the bar arrives in the frame of its release, which is then no swipe.
    const bool isBarTap = std::exchange(_isNavigationButtonClicked, false);
    if (isBarTap || !Input::Get().Pointer().WasReleased) return;
    FindMenuPoint();
    UpdateView(true);
}

void MainMenuSwipeLayout::OnNavigationButtonClicked(MainMenuNavigationButton& button) {
    // Set before the early return, so that a tap on the current tab is not taken for a swipe
    // either.
    _isNavigationButtonClicked = true;
    if (!button.IsActive() || button.GetMenuType() == _currentMenuWindowType) return;
    SetCurrentPage(button.GetMenuType());
    UpdateView(true);
}

void MainMenuSwipeLayout::FindMenuPoint() {
    const float position = _settings.ScrollRect->NormalizedPosition().x;
    for (const auto& page : _settings.Pages) {
        // With three pages the reach is 0.25, so a view at 0.3 belongs to the page at 0.5. Exactly
        // halfway, or too far past an end, no page matches and the current one stays.
        if (std::abs(position - page->LayoutPoint()) >= SubdivisionDistance() / 2) continue;
        SetCurrentPage(page->WindowType());
        // This does not raise the button's Clicked, so no second page change comes back from the
        // bar.
        _settings.NavigationBar->ActivateButton(page->WindowType());
        return;
    }
}

void MainMenuSwipeLayout::SetCurrentPage(MainMenuWindowType type) {
    if (std::exchange(_currentMenuWindowType, type) != type) PageTurned.Raise();
}

void MainMenuSwipeLayout::UpdateView(bool withAnimation) {
    constexpr float Speed = 2;
    ScrollView& view = *_settings.ScrollRect;
    const Ref<MainMenuLayoutPart> page = GetWindowByType(_currentMenuWindowType);
    const Vec2 target(page->LayoutPoint(), view.NormalizedPosition().y);
    // A scroll that is killed on its way never announces its page, so pages passed over are not
    // shown.
    const auto announce = [=, this] {
        if (page != _activeLayout) Run(SetLayoutAsActive(page));
    };

    _scrollTween.Kill();
    if (withAnimation) {
        // Speed-based, the 2 is a rate and not a duration: a way of 0.5 takes a quarter of a
        // second.
        _scrollTween = Tweens::ScrollTo(view, target, Speed).SetSpeedBased().OnComplete(announce);
    } else {
        view.SetNormalizedPosition(target);
        announce();
    }
}

Task MainMenuSwipeLayout::SettleAfterLayout() {
    co_await Delay(0.01);
    UpdateView(false);
}

Task MainMenuSwipeLayout::SetLayoutAsActive(Ref<MainMenuLayoutPart> page) {
    co_await NextFrame();
    // At the start both are the same page, which is then hidden and shown again.
    _activeLayout->OnHide();
    _activeLayout = page;
    _activeLayout->OnShow();
}

}  // namespace ui
