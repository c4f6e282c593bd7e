#pragma once

#include <ranges>

#include "engine/core/Random.h"

namespace foundation {

/// An item whose chance in a weighted pick is its weight divided by the sum of all weights.
template <class T>
concept IWeighable = requires(const T& item) {
    { item.GetWeight() } -> std::convertible_to<uint32_t>;
};

/// Picks, searches and rearrangements that the standard algorithms lack.
namespace IEnumerableExtensions {

/// The item that `draw`, a point between 0 and the sum of the weights, falls on; a boundary belongs to the earlier one.
template <std::ranges::forward_range Items>
    requires IWeighable<std::ranges::range_value_t<Items>>
auto GetAtWeight(Items& items, float draw) -> decltype(&*std::ranges::begin(items)) {
    for (auto& item : items) {
        draw -= static_cast<float>(item.GetWeight());
        if (draw <= 0) return &item;
    }
    return nullptr;
}

/// A weighted random pick: the first item when all weights are 0, null when there is none.
template <std::ranges::forward_range Items>
    requires IWeighable<std::ranges::range_value_t<Items>>
auto GetByWeight(Items& items) {
    int64_t total = 0;
    for (const auto& item : items) total += item.GetWeight();
    return GetAtWeight(items, Random::Range(0.0f, static_cast<float>(total)));
}

/// A uniform pick; throws when there is nothing to pick from.
template <std::ranges::random_access_range Items>
auto& GetRandom(Items& items) {
    if (std::ranges::empty(items)) throw std::out_of_range("Cannot pick from an empty list");
    return items[Random::Range(0, static_cast<int>(std::ranges::size(items)))];
}

template <std::ranges::forward_range Items, class Predicate>
auto& GetRandom(Items& items, Predicate predicate) {
    std::vector<decltype(&*std::ranges::begin(items))> matches;
    for (auto& item : items) {
        if (predicate(item)) matches.push_back(&item);
    }
    return *GetRandom(matches);
}

/// Keeps `items` in ascending order of weight; equal weights stay in the order of their insertion.
template <class T, class GetWeight>
void InsertInSorted(std::vector<T>& items, std::type_identity_t<T> item, GetWeight getWeightFunc) {
    const auto weight = getWeightFunc(item);
    const auto heavier = std::ranges::find_if(items, [&](const T& other) { return getWeightFunc(other) > weight; });
    items.insert(heavier, std::move(item));
}

/// Moves every element that has somewhere to go by `shift` places, leaving a default value where it stood.
template <std::ranges::random_access_range Items>
void ShiftUnRepeat(Items& items, int shift) {
    if (shift == 0) return;
    const auto count = std::ranges::ssize(items);
    for (auto step = std::abs(std::ptrdiff_t{shift}); step < count; ++step) {
        const auto from = shift < 0 ? step : count - 1 - step;
        items[from + shift] = std::exchange(items[from], {});
    }
}

/// The first of the smallest elements; throws when there is none.
template <std::ranges::forward_range Items, class Less = std::less<>>
auto& WithMin(Items& items, Less less = {}) {
    if (std::ranges::empty(items)) throw std::out_of_range("Sequence contains no elements");
    return *std::min_element(std::ranges::begin(items), std::ranges::end(items), less);
}

/// The first of the largest elements; throws when there is none.
template <std::ranges::forward_range Items, class Less = std::less<>>
auto& WithMax(Items& items, Less less = {}) {
    return WithMin(items, [&](const auto& a, const auto& b) { return less(b, a); });
}

}  // namespace IEnumerableExtensions
}  // namespace foundation
