/*
 * Walks the bed's corner of the right wall: the picture and its rope, the bear that takes the
 * medicine, the phone on its charger, and the bed during the hunt. Changes are made in the closest
 * view and then checked from view to view on the way back to the room.
 */
#include "Tests/Support/GameTest.h"

using enum ConditionType;
using enum ItemType;

namespace {

using BedCorner = GameTest;

TEST_F(BedCorner, ThePictureLeadsToItsRope) {
    start();
    go(RIGHT, {"center", "image", "obj"});
    EXPECT_EQ(state().views, (std::vector<std::string>{"HomeLayer", "BedView", "Art", "ArtRope"}));
}

TEST_F(BedCorner, TheBearShowsItsThermometerUntilItHasHadTheOpenedMedicine) {
    start({.held = {DRUG}});
    go(RIGHT, {"center", "bed"});
    use(DRUG, "Bed/obj");
    // Unopened medicine is not accepted, and the use ends like a plain tap, on the thermometer.
    EXPECT_EQ(topView(), "ThermometerRed");
    back();

    complate(DRUG_OPENED);
    use(DRUG, "Bed/obj");
    EXPECT_TRUE(isComplate(BED_MEDICINE_GIVEN));
    // The medicine stays in hand after it is given.
    EXPECT_TRUE(holds(DRUG));
    EXPECT_TRUE(isShown("Bed/action_"));
    tap("Bed/obj");
    EXPECT_EQ(topView(), "Bed");

    back();
    EXPECT_TRUE(isShown("BedView/action_"));
    back();
    EXPECT_TRUE(isShown("HomeLayer/right/obj"));
}

TEST_F(BedCorner, ThePhoneWorksOnceItLiesOnTheCharger) {
    start({.held = {KEY_DOOR, PHONE}});
    go(RIGHT, {"center", "bed", "phone"});
    use(KEY_DOOR, "BedSheets/phone");
    EXPECT_EQ(topView(), "BedSheets");
    EXPECT_FALSE(isShown("BedSheets/phone"));

    use(PHONE, "BedSheets/phone");
    EXPECT_TRUE(isUse(PHONE));
    EXPECT_TRUE(isShown("BedSheets/block"));
    tap("BedSheets/phone");
    EXPECT_EQ(topView(), "SmartPhoneLayer");

    complate(PHONE_UNLOCKED);
    // Each back() uncovers the next view of the stack, so the names must stand in the order in
    // which the views are left: BedSheets, Bed, BedView, HomeLayer.
    for (const std::string view : {"BedSheets", "Bed"}) {
        back();
        EXPECT_TRUE(isShown(view + "/display")) << view;
        EXPECT_FALSE(isShown(view + "/block")) << view;
    }
    for (const std::string phone : {"BedView/obj", "HomeLayer/right/phone"}) {
        back();
        EXPECT_TRUE(isShown(phone + "/display")) << phone;
        EXPECT_FALSE(isShown(phone + "/block")) << phone;
    }
}

TEST_F(BedCorner, TheBedIsEmptyDuringTheHunt) {
    startHunt();
    turnTo(RIGHT);
    EXPECT_FALSE(isShown("HomeLayer/right/beer"));
    EXPECT_FALSE(isShown("HomeLayer/right/obj"));
    // With the bear gone, the tap on its place opens no thermometer and the view stays on Bed.
    go(RIGHT, {"center", "bed", "obj"});
    EXPECT_EQ(topView(), "Bed");
    EXPECT_FALSE(isShown("Bed/beer"));
    EXPECT_FALSE(isShown("Bed/action_"));
    EXPECT_TRUE(isShown("Bed/phone"));
}

} // namespace
