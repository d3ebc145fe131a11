#pragma once

// All that a game sees of the engine.

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/HostBridge.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Layout/Layout.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/DrawNode.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Settings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EditBox.h"
#include "Engine/UI/ListView.h"
#include "Engine/UI/Slider.h"
