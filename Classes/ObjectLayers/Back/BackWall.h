#pragma once

#include "Layer/NamedNodes.h"

// What the back wall shows from more than one distance.
namespace BackWall {

// The fire burns until the extinguisher is used on it, and again after the match.
bool isFireLit();
bool isKettleOnHearth();
bool isKettleSteaming();
// Shows the fire ("particle" and "image"), the "knife" and the "kettle" as seen from across the room.
void showHearth(const NamedNodes& view);

// The refrigerator's locks as closer views left them: the freezer's stacks of "cubes" and the lower door's
// "icicles".
constexpr auto FREEZER_CUBES = "cubes", LOWER_ICICLES = "icicles";
void showFridgeLocks(const NamedNodes& view);

// The digits on the mantelpiece's lock and on the binoculars' lock, as they were left.
constexpr auto MANTEL_DIGITS = "digits", BINOCULARS_CODE = "code";
void showMantelLock(const NamedNodes& view);
void showBinocularsLock(const NamedNodes& view);

// The wedges on the black locker's door, as its lock was left.
constexpr auto LOCKER_WEDGES = "wedges";
void showLockerWedges(const NamedNodes& view);

// The spanner lies in the open suitcase (its "spanner") until it is taken.
constexpr auto SUITCASE_SPANNER = "spanner";
void showSuitcaseSpanner(const NamedNodes& suitcase);

bool isMagnetInBucket();
// The bear's bait asks not to be watched ("fukidashi") until the fish bites, while the player looks away.
void showBearWaiting(const NamedNodes& bait);
// Water splashes out of the bucket (the magnet's "splash") for as long as the magnet lies in it.
void splashBucket(const NamedNodes& magnet);
// The hunt's fishing bear has yet to be fed.
bool isBearHungry();
// It has been fed and has gone, leaving its rod in the snow.
bool isRodLeftBehind();

} // namespace BackWall
