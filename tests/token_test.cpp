// The simulator's numbers are the modules' contract with it: every named token and event the
// gauges use, with its number written here apart from frame/tokens.h, so that a number changed
// there (and so in every gauge, test and the stand-in host at once) is caught.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "frame/token_list.h"
#include "frame/tokens.h"

namespace {

// Each row ties a name's spelling to two numbers: the constant compiled from the frame headers and
// a literal typed in this file. The tables of rows are set against arrays expanded from the shared
// name list, and expect_numbers joins the two by spelling, not by position. The literal is the
// reference in both comparisons, so a changed constant and a changed list entry are each reported
// under the name they belong to.
struct Number {
    const char* name;
    // Read from the frame::token or frame::event constant when the test is compiled, so a name
    // removed or renamed there stops the build instead of failing a test.
    std::uint32_t in_header;
    // Typed by hand and never derived from the headers; computing it from them would make the
    // comparison prove nothing.
    std::uint32_t expected;
};

// One spelling yields both the string and the constant, so the two cannot drift apart:
// TOKEN(GroundElevation, 2) becomes {"GroundElevation", frame::token::GroundElevation, 2}.
#define TOKEN(name, number) {#name, frame::token::name, number}
// Differs from TOKEN only in the namespace, which keeps a row from compiling unless the name
// exists among the events.
#define EVENT(name, number) {#name, frame::event::name, number}

// Rows ascend by number for the reader's sake only, since lookups go by name. A token added to the
// shared list needs a row here, and a row entered twice upsets the count comparison in
// expect_numbers.
constexpr Number tokens[] = {
    TOKEN(GroundElevation, 2),
    TOKEN(StrobeLightsSwitch, 11),
    TOKEN(PitotHeatSwitch, 13),
    TOKEN(LandingLightsSwitch, 14),
    TOKEN(RelativeBearing1Valid, 20),
    TOKEN(Dme1Distance, 31),
    TOKEN(Dme2Distance, 35),
    TOKEN(RelativeBearing1, 39),
    TOKEN(LateralDeviation, 40),
    TOKEN(VerticalDeviation, 41),
    TOKEN(Nav1Course, 45),
    TOKEN(Nav1Signal, 49),
    TOKEN(Nav2Course, 54),
    TOKEN(RelativeBearing2Valid, 58),
    TOKEN(RelativeBearing2, 59),
    TOKEN(OnGround, 60),
    TOKEN(IndicatedAirspeed, 61),
    TOKEN(LimitAirspeed, 63),
    TOKEN(MachNumber, 64),
    TOKEN(VerticalSpeedRaw, 65),
    TOKEN(StallWarning, 67),
    TOKEN(OverspeedWarning, 68),
    TOKEN(SlipBall, 69),
    TOKEN(HudRateCaret, 70),
    TOKEN(Altitude, 73),
    TOKEN(IndicatedAltitude, 74),
    TOKEN(AltimeterSettingMb, 75),
    TOKEN(AltimeterSettingInHg, 76),
    TOKEN(PitchAttitude, 78),
    TOKEN(BankAttitude, 80),
    TOKEN(Heading, 81),
    TOKEN(SteeringReference, 84),
    TOKEN(ReferenceHeading, 86),
    TOKEN(ApMaster, 103),
    TOKEN(ApWingLeveler, 104),
    TOKEN(ApNavHold, 105),
    TOKEN(ApHeadingHold, 106),
    TOKEN(SelectedHeading, 107),
    TOKEN(ApAltitudeHold, 108),
    TOKEN(ApSelectedAltitude, 109),
    TOKEN(ApApproachHold, 112),
    TOKEN(ApBackCourseHold, 113),
    TOKEN(ApAirspeedHold, 115),
    TOKEN(ApSelectedAirspeed, 116),
    TOKEN(ApVerticalSpeedHold, 119),
    TOKEN(ApSelectedVerticalSpeed, 120),
    TOKEN(AutoThrottleArmed, 123),
    TOKEN(ToGaActive, 124),
    TOKEN(EngineSpeedRaw, 156),
    TOKEN(Failure273, 273),
    TOKEN(Failure274, 274),
    TOKEN(Failure275, 275),
    TOKEN(Failure276, 276),
    TOKEN(Failure277, 277),
    TOKEN(Failure278, 278),
    TOKEN(Failure279, 279),
    TOKEN(Failure280, 280),
    TOKEN(Failure281, 281),
    TOKEN(Failure282, 282),
    TOKEN(Failure283, 283),
    TOKEN(Failure284, 284),
    TOKEN(Failure285, 285),
    TOKEN(Failure286, 286),
    TOKEN(Failure287, 287),
    TOKEN(Failure288, 288),
    TOKEN(FuselageTankLevel, 289),
    TOKEN(FuselageTankCapacity, 290),
    TOKEN(LeftTipTankLevel, 291),
    TOKEN(LeftTipTankCapacity, 292),
    TOKEN(LeftPylonTankLevel, 293),
    TOKEN(LeftPylonTankCapacity, 294),
    TOKEN(RightTipTankLevel, 297),
    TOKEN(RightTipTankCapacity, 298),
    TOKEN(RightPylonTankLevel, 299),
    TOKEN(RightPylonTankCapacity, 300),
    TOKEN(CenterTankQuantity, 305),
    TOKEN(StickLateral, 313),
    TOKEN(StickLongitudinal, 317),
    TOKEN(WheelBrakePosition, 321),
    TOKEN(ParkingBrakePosition, 323),
    TOKEN(SpeedBrakePosition, 327),
    TOKEN(FlapsPosition, 329),
    TOKEN(GearPosition, 332),
    TOKEN(OutsideAirTemperature, 341),
    TOKEN(BarometricPressure, 342),
    TOKEN(WindSpeed, 343),
    TOKEN(WindDirection, 344),
    TOKEN(AngleOfAttack, 349),
    TOKEN(LoadFactor, 351),
    TOKEN(SuctionPressure, 353),
    TOKEN(EltCutOffSystem, 363),
    TOKEN(RotatingBeaconSwitch, 368),
    TOKEN(HudDiamondY, 551),
    TOKEN(HudDiamondX, 552),
    TOKEN(VerticalSpeed, 556),
    TOKEN(OilPressure, 562),
    TOKEN(IgnitionState, 563),
    TOKEN(EngineFailed, 564),
    TOKEN(ExhaustGasTemperature, 567),
    TOKEN(ElapsedTime, 607),
    TOKEN(RadarAltitude, 614),
    TOKEN(NavLightsSwitch, 619),
    TOKEN(TurbineRpm, 626),
    TOKEN(FuelFlow, 638),
    TOKEN(BatteryLoad, 751),
    TOKEN(BatteryVoltage, 752),
    TOKEN(MainBusVoltage, 753),
    TOKEN(BatteryOnline, 759),
    TOKEN(GeneratorOnline, 761),
    TOKEN(AvionicsMaster, 773),
    TOKEN(StandbyVacuumSwitch, 778),
    TOKEN(TotalFuelWeight, 791),
    TOKEN(FlightDirectorActive, 792),
    TOKEN(FlightDirectorPitch, 793),
    TOKEN(FlightDirectorBank, 794),
    TOKEN(WarningAltitude, 829),
    TOKEN(TrueAirspeed, 832),
    TOKEN(WaypointDistance, 835),
    TOKEN(GpsBearing, 836),
    TOKEN(WaypointBearing, 846),
    TOKEN(GpsDrivesNav, 848),
    TOKEN(HudLateralDeviation, 849),
    TOKEN(HudVerticalDeviation, 850),
    TOKEN(HudLateralDeviationShown, 851),
    TOKEN(HudVerticalDeviationShown, 852),
    TOKEN(NavBearing, 854),
    TOKEN(HeadingBug, 855),
    TOKEN(Com1AudioSelect, 874),
    TOKEN(Com2AudioSelect, 875),
    TOKEN(BothReceiveSelect, 876),
    TOKEN(Nav1AudioSelect, 877),
    TOKEN(Nav2AudioSelect, 878),
    TOKEN(DmeAudioSelect, 879),
    TOKEN(AdfAudioSelect, 880),
    TOKEN(MarkerAudioSelect, 881),
    TOKEN(DeIceSwitch, 883),
    TOKEN(Failure887, 887),
    TOKEN(FuelPump, 895),
};

// Numbers cannot be worked out from a name's suffix: SalvoJettison2 is 66305, SalvoJettison7 is
// 66306 and SalvoJettison1 is 66307. Copy each one individually when adding or moving rows.
constexpr Number events[] = {
    EVENT(ToggleStrobeLights, 65560),
    EVENT(ToggleGear, 65570),
    EVENT(ToggleDeIce, 65571),
    EVENT(ToggleApMaster, 65580),
    EVENT(ResetAltimeter, 65584),
    EVENT(ApplyWheelBrakes, 65588),
    EVENT(SalvoCaptionLeft, 65591),
    EVENT(FlapsDamaged, 65595),
    EVENT(SteeringOff, 65612),
    EVENT(TopArrowDecrease, 65662),
    EVENT(TopArrowIncrease, 65663),
    EVENT(TakeOffTrimFirst, 65706),
    EVENT(SetNav1Course, 65716),
    EVENT(SetNav2Course, 65717),
    EVENT(ToggleApApproachHold, 65724),
    EVENT(ToggleApHeadingHold, 65725),
    EVENT(ToggleApAltitudeHold, 65726),
    EVENT(ToggleApWingLeveler, 65727),
    EVENT(ToggleApBackCourseHold, 65728),
    EVENT(ToggleApNavHold, 65729),
    EVENT(SalvoCaptionRight, 65732),
    EVENT(ToggleLandingLights, 65751),
    EVENT(ToggleParkingBrake, 65752),
    EVENT(IncreaseFlaps, 65758),
    EVENT(DecreaseFlaps, 65759),
    EVENT(TakeOffTrimSecond, 65766),
    EVENT(SetSpeedBrakePosition, 65786),
    EVENT(BeforeAutoThrottleArm, 65792),
    EVENT(ToggleNav1Audio, 65842),
    EVENT(ToggleNav2Audio, 65843),
    EVENT(ToggleDmeAudio, 65844),
    EVENT(ToggleAdfAudio, 65846),
    EVENT(TogglePitotHeat, 65858),
    EVENT(ToggleAutoThrottleArm, 65860),
    EVENT(ToggleToGa, 65861),
    EVENT(HudClusterUp, 65862),
    EVENT(HudClusterDown, 65863),
    EVENT(HudClusterLeft, 65864),
    EVENT(HudClusterRight, 65865),
    EVENT(HudClusterCentre, 65866),
    EVENT(HudHeadingSetIncrease, 65879),
    EVENT(HudHeadingSetDecrease, 65880),
    EVENT(IncreaseAltimeterSetting, 65883),
    EVENT(DecreaseAltimeterSetting, 65884),
    EVENT(IncreaseApSelectedAltitude, 65892),
    EVENT(DecreaseApSelectedAltitude, 65893),
    EVENT(IncreaseApSelectedVerticalSpeed, 65894),
    EVENT(DecreaseApSelectedVerticalSpeed, 65895),
    EVENT(IncreaseApSelectedAirspeed, 65896),
    EVENT(DecreaseApSelectedAirspeed, 65897),
    EVENT(SetAutoCoordinationOff, 65952),
    EVENT(SetAutoCoordinationOn, 65953),
    EVENT(FuelQuantityStart2, 65955),
    EVENT(FuelQuantityStart3, 65956),
    EVENT(SetSelectedHeading, 66042),
    EVENT(IncreaseSpeedBrake, 66064),
    EVENT(DecreaseSpeedBrake, 66065),
    EVENT(GearDamaged, 66079),
    EVENT(ToggleApVerticalSpeedHold, 66100),
    EVENT(ToggleRotatingBeacon, 66239),
    EVENT(EltBatteryCutOff, 66241),
    EVENT(EltSystemCutOff, 66242),
    EVENT(ToggleStandbyVacuum, 66290),
    EVENT(ToggleAvionicsMaster, 66293),
    EVENT(SalvoJettison2, 66305),
    EVENT(SalvoJettison7, 66306),
    EVENT(SalvoJettison1, 66307),
    EVENT(SalvoJettison5, 66308),
    EVENT(SalvoJettison3, 66309),
    EVENT(SalvoJettison4, 66310),
    EVENT(SalvoJettison6, 66313),
    EVENT(FuelQuantityStart1, 66327),
    EVENT(ToggleApAirspeedHold, 66353),
    EVENT(ToggleGpsNavSource, 66375),
    EVENT(EngineFailureSeen, 66378),
    EVENT(ToggleNavLights, 66379),
    EVENT(ToggleCom1Audio, 66463),
    EVENT(ToggleCom2Audio, 66464),
    EVENT(ToggleBothReceive, 66465),
    EVENT(ToggleMarkerAudio, 66477),
    EVENT(ToggleFuelPump, 66493),
    EVENT(AltitudeAboveLimit, 66531),
};

#undef TOKEN
#undef EVENT

// Every name of the one list, as the gauges and the host see it.
struct Listed {
    // Spelled by the same stringizing as in the rows above, so equal identifiers give equal text
    // for the lookup.
    const char* name;
    std::uint32_t number;
};
// The trailing comma separates the entries once the list macro has expanded them side by side, and
// an initializer may end with one. The meaning argument has to be accepted but is dropped.
#define LISTED(name, number, meaning) {#name, number},
// The array takes its length from the expansion, so a new list entry changes the count compared in
// expect_numbers without an edit here.
constexpr Listed listed_tokens[] = {FRAME_TOKEN_LIST(LISTED)};
constexpr Listed listed_events[] = {FRAME_EVENT_LIST(LISTED)};
#undef LISTED

// The header's constants agree with the numbers written here, and the list names nothing this
// table does not check (nor leaves out anything it does).
template <std::size_t N, std::size_t M>
void expect_numbers(const Number (&rows)[N], const Listed (&listed)[M]) {
    // EXPECT_EQ does not stop the function, so one run reports each wrong constant by name.
    for (const Number& row : rows) EXPECT_EQ(row.in_header, row.expected) << row.name;
    // Both counts are deduced from the array types. The loop below finds listed names that lack a
    // row, but only this count exposes a row whose name is not listed, as it makes N larger than
    // M. With no name repeated on either side, passing both checks means the two sets of names are
    // the same.
    EXPECT_EQ(N, M) << "names in the list and rows here";
    for (const Listed& l : listed) {
        // Stays null when no row has the listed name.
        const Number* row = nullptr;
        // The names are compared as text because they come from separate literals whose addresses
        // need not match. The scan runs to the end, so the last row would win if a name were
        // repeated.
        for (const Number& r : rows)
            if (std::strcmp(r.name, l.name) == 0) row = &r;
        if (!row) {
            // Records the failure without leaving the function; the continue then keeps the null
            // row from being dereferenced below and lets the remaining names be checked.
            ADD_FAILURE() << l.name << " is listed but has no row here";
            continue;
        }
        // Checks the number written in the list entry itself, whereas the first loop checked the
        // compiled constant.
        EXPECT_EQ(l.number, row->expected) << l.name;
    }
}

// The arrays must be passed as arrays, since a pointer would lose the lengths that N and M are
// deduced from.
TEST(SimulatorNumbers, EveryNamedTokenHasItsNumber) { expect_numbers(tokens, listed_tokens); }

TEST(SimulatorNumbers, EveryNamedEventHasItsNumber) {
    expect_numbers(events, listed_events);
    // 0x10000 is 65536. The lowest event here, 65560, lies just above it and the highest token,
    // 895, far below, so a token number typed into an event row fails even if the header and the
    // list carry the same mistake.
    for (const Number& e : events) EXPECT_GE(e.expected, 0x10000u) << e.name;
}

}  // namespace
