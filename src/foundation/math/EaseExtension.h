#pragma once

#include "engine/core/NamedEnum.h"

/// Easing curves from 0 at x = 0 to 1 at x = 1. The input is not clamped.
namespace foundation::EaseExtension {

NAMED_ENUM(Type, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
           OutExpo);

float ApplyEase(float x, Type type);

float InSine(float x);
float OutSine(float x);
float InOutSine(float x);
float InQuad(float x);
float OutQuad(float x);
float InOutQuad(float x);
float InCubic(float x);
float OutCubic(float x);
float InOutCubic(float x);
float InQuart(float x);
float OutQuart(float x);
float InOutQuart(float x);
float OutExpo(float x);

}  // namespace foundation::EaseExtension
