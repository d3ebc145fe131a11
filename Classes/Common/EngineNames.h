#pragma once

#include "Engine/Layout/Layout.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/UI/Button.h"

// The engine's everyday words, which scenes and layers use without their namespace.
using Engine::Button, Engine::Node, Engine::ParticleSystem, Engine::Sprite, Engine::Text, Engine::Widget;
using Engine::Color, Engine::Rect, Engine::Size, Engine::Vec2;
using Engine::loadLayout, Engine::make, Engine::Ref, Engine::Touch, Engine::TouchPhase;

using Engine::Action, Engine::repeat, Engine::repeatForever, Engine::sequence, Engine::spawn;
using Engine::delay, Engine::easeInOut, Engine::fadeIn, Engine::fadeOut, Engine::fadeTo, Engine::removeSelf;
using Engine::moveBy, Engine::moveTo, Engine::rotateBy, Engine::rotateTo, Engine::scaleTo;

using Callback = std::function<void()>;
