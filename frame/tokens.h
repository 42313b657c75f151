// The simulator tokens and event ids the gauges use, by name.
//
// A token names a simulator variable, read through a ModuleVariable; an event id names an
// action sent with ServiceSendEvent. Tokens and events used by a single gauge without a name
// of their own are written by number in that gauge.
#pragma once

#include <cstdint>

namespace frame {

namespace token {
constexpr std::uint32_t GroundElevation = 2;  // ground elevation under the aircraft; metres × 256 (the radar altimeter divides by 256)
constexpr std::uint32_t StrobeLightsSwitch = 11;  // strobe lights switch, 0 off, 1 on
constexpr std::uint32_t PitotHeatSwitch = 13;  // pitot heat switch, 0 off, 1 on
constexpr std::uint32_t LandingLightsSwitch = 14;  // landing lights switch, 0 off, 1 on
constexpr std::uint32_t RelativeBearing1Valid = 20;  // bearing pointer 1 has a signal; 0 none
constexpr std::uint32_t Dme1Distance = 31;  // DME 1 distance, nautical miles; negative: no distance
constexpr std::uint32_t Dme2Distance = 35;  // DME 2 distance, nautical miles; negative: no distance
constexpr std::uint32_t RelativeBearing1 = 39;  // bearing pointer 1: bearing relative to the nose, degrees clockwise
constexpr std::uint32_t LateralDeviation = 40;  // lateral (course) deviation, -127 to 127
constexpr std::uint32_t VerticalDeviation = 41;  // vertical (glide-path) deviation, -127 to 127
constexpr std::uint32_t Nav1Course = 45;  // course set on navigation receiver 1, degrees
constexpr std::uint32_t Nav1Signal = 49;  // navigation receiver 1 signal; below 10: no usable signal
constexpr std::uint32_t Nav2Course = 54;  // course set on navigation receiver 2, degrees
constexpr std::uint32_t RelativeBearing2Valid = 58;  // bearing pointer 2 has a signal; 0 none
constexpr std::uint32_t RelativeBearing2 = 59;  // bearing pointer 2: bearing relative to the nose, degrees clockwise
constexpr std::uint32_t OnGround = 60;  // aircraft on the ground; exactly 1.0 on the ground
constexpr std::uint32_t IndicatedAirspeed = 61;  // indicated airspeed, knots
constexpr std::uint32_t LimitAirspeed = 63;  // speed of the airspeed indicator's red pointer; knots × 128 (multiplied by 0.0078125)
constexpr std::uint32_t MachNumber = 64;  // Mach number × 20312.5 (divided by 20312.5)
constexpr std::uint32_t VerticalSpeedRaw = 65;  // vertical speed; metres per second × 256
constexpr std::uint32_t StallWarning = 67;  // stall-warning flag; 1 warning
constexpr std::uint32_t OverspeedWarning = 68;  // overspeed-warning flag; 1 warning
constexpr std::uint32_t SlipBall = 69;  // slip-ball position, -127 to 127
constexpr std::uint32_t Altitude = 73;  // aircraft altitude, metres
constexpr std::uint32_t IndicatedAltitude = 74;  // altimeter altitude, feet
constexpr std::uint32_t AltimeterSettingMb = 75;  // altimeter setting, millibars
constexpr std::uint32_t AltimeterSettingInHg = 76;  // altimeter setting, inches of mercury
constexpr std::uint32_t PitchAttitude = 78;  // pitch attitude, degrees, nose up negative
constexpr std::uint32_t BankAttitude = 80;  // bank attitude, degrees
constexpr std::uint32_t Heading = 81;  // aircraft heading, degrees
constexpr std::uint32_t ApMaster = 103;  // autopilot master engaged, 0 or 1
constexpr std::uint32_t ApWingLeveler = 104;  // autopilot wing leveller active, 0 or 1
constexpr std::uint32_t ApNavHold = 105;  // autopilot NAV hold active, 0 or 1
constexpr std::uint32_t ApHeadingHold = 106;  // autopilot heading hold active, 0 or 1
constexpr std::uint32_t SelectedHeading = 107;  // heading selected with the heading knob, degrees
constexpr std::uint32_t ApAltitudeHold = 108;  // autopilot altitude hold active, 0 or 1
constexpr std::uint32_t ApSelectedAltitude = 109;  // autopilot selected altitude, feet
constexpr std::uint32_t ApApproachHold = 112;  // autopilot approach hold active, 0 or 1
constexpr std::uint32_t ApBackCourseHold = 113;  // autopilot back-course hold active, 0 or 1
constexpr std::uint32_t ApAirspeedHold = 115;  // autopilot airspeed hold active, 0 or 1
constexpr std::uint32_t ApSelectedAirspeed = 116;  // autopilot selected airspeed, knots
constexpr std::uint32_t ApVerticalSpeedHold = 119;  // autopilot vertical-speed hold active, 0 or 1
constexpr std::uint32_t ApSelectedVerticalSpeed = 120;  // autopilot selected vertical speed, shown as delivered
constexpr std::uint32_t AutoThrottleArmed = 123;  // auto-throttle armed, 0 or 1
constexpr std::uint32_t ToGaActive = 124;  // take-off / go-around mode active, 0 or 1
constexpr std::uint32_t FuselageTankLevel = 289;  // fuselage tank level; 8388608 = full
constexpr std::uint32_t FuselageTankCapacity = 290;  // fuselage tank capacity, US gallons
constexpr std::uint32_t LeftTipTankLevel = 291;  // left tip tank level; 8388608 = full
constexpr std::uint32_t LeftTipTankCapacity = 292;  // left tip tank capacity, US gallons
constexpr std::uint32_t LeftPylonTankLevel = 293;  // left pylon tank level; 8388608 = full
constexpr std::uint32_t LeftPylonTankCapacity = 294;  // left pylon tank capacity, US gallons
constexpr std::uint32_t RightTipTankLevel = 297;  // right tip tank level; 8388608 = full
constexpr std::uint32_t RightTipTankCapacity = 298;  // right tip tank capacity, US gallons
constexpr std::uint32_t RightPylonTankLevel = 299;  // right pylon tank level; 8388608 = full
constexpr std::uint32_t RightPylonTankCapacity = 300;  // right pylon tank capacity, US gallons
constexpr std::uint32_t CenterTankQuantity = 305;  // centre tank quantity, US gallons
constexpr std::uint32_t WheelBrakePosition = 321;  // wheel brake position, raw (up to 16383)
constexpr std::uint32_t ParkingBrakePosition = 323;  // parking brake position, raw; above 0 set
constexpr std::uint32_t SpeedBrakePosition = 327;  // speed brake position, raw, 0 to 16384
constexpr std::uint32_t FlapsPosition = 329;  // flaps position, raw; above 0 extended
constexpr std::uint32_t GearPosition = 332;  // landing-gear position: 0 up, 16383 down and locked, between moving
constexpr std::uint32_t OutsideAirTemperature = 341;  // outside air temperature, degrees Celsius
constexpr std::uint32_t BarometricPressure = 342;  // barometric pressure; 1/16 millibar (multiplied by 0.0625)
constexpr std::uint32_t WindSpeed = 343;  // wind speed, knots
constexpr std::uint32_t WindDirection = 344;  // wind direction, degrees
constexpr std::uint32_t AngleOfAttack = 349;  // angle of attack, raw; 32767 full scale
constexpr std::uint32_t LoadFactor = 351;  // load factor; g × 624
constexpr std::uint32_t SuctionPressure = 353;  // suction pressure, no unit shown (the oxygen dial shows half of it)
constexpr std::uint32_t RotatingBeaconSwitch = 368;  // rotating beacon switch, 0 off, 1 on
constexpr std::uint32_t VerticalSpeed = 556;  // vertical speed, feet per second
constexpr std::uint32_t OilPressure = 562;  // oil pressure, pounds per square foot
constexpr std::uint32_t IgnitionState = 563;  // ignition state, 0 or 1
constexpr std::uint32_t EngineFailed = 564;  // engine failed; exactly 1.0 failed
constexpr std::uint32_t ExhaustGasTemperature = 567;  // exhaust gas temperature source; the dial shows the value less 600
constexpr std::uint32_t ElapsedTime = 607;  // elapsed running time, seconds
constexpr std::uint32_t NavLightsSwitch = 619;  // navigation lights switch, 0 off, 1 on
constexpr std::uint32_t TurbineRpm = 626;  // turbine speed, percent
constexpr std::uint32_t FuelFlow = 638;  // fuel flow, pounds per hour
constexpr std::uint32_t BatteryLoad = 751;  // battery load current, amperes
constexpr std::uint32_t BatteryVoltage = 752;  // battery voltage, volts
constexpr std::uint32_t MainBusVoltage = 753;  // main electrical bus voltage, volts; exactly 0.0 no power
constexpr std::uint32_t GeneratorOnline = 761;  // generator on line; 0 off
constexpr std::uint32_t AvionicsMaster = 773;  // avionics master switch, 0 off, 1 on
constexpr std::uint32_t StandbyVacuumSwitch = 778;  // standby vacuum switch, 0 off, 1 on
constexpr std::uint32_t TotalFuelWeight = 791;  // total fuel quantity, pounds
constexpr std::uint32_t FlightDirectorActive = 792;  // flight director on; exactly 1.0 on
constexpr std::uint32_t FlightDirectorPitch = 793;  // flight director pitch command, degrees
constexpr std::uint32_t FlightDirectorBank = 794;  // flight director bank command, degrees
constexpr std::uint32_t WarningAltitude = 829;  // altitude compared by the altitude warning lamp, metres
constexpr std::uint32_t TrueAirspeed = 832;  // true airspeed, metres per second
constexpr std::uint32_t WaypointDistance = 835;  // distance to the active waypoint, metres
constexpr std::uint32_t WaypointBearing = 846;  // bearing to the active waypoint, degrees
constexpr std::uint32_t GpsDrivesNav = 848;  // navigation source is the GPS (else the NAV radio), 0 or 1
constexpr std::uint32_t HeadingBug = 855;  // heading of the bug marker on the compass card, degrees
constexpr std::uint32_t Com1AudioSelect = 874;  // COM 1 audio selected, 0 or 1
constexpr std::uint32_t Com2AudioSelect = 875;  // COM 2 audio selected, 0 or 1
constexpr std::uint32_t BothReceiveSelect = 876;  // both COM receivers selected, 0 or 1
constexpr std::uint32_t Nav1AudioSelect = 877;  // NAV 1 audio selected, 0 or 1
constexpr std::uint32_t Nav2AudioSelect = 878;  // NAV 2 audio selected, 0 or 1
constexpr std::uint32_t DmeAudioSelect = 879;  // DME audio selected, 0 or 1
constexpr std::uint32_t AdfAudioSelect = 880;  // ADF audio selected, 0 or 1
constexpr std::uint32_t MarkerAudioSelect = 881;  // marker audio selected, 0 or 1
constexpr std::uint32_t DeIceSwitch = 883;  // de-ice system switch, 0 off, 1 on
constexpr std::uint32_t FuelPump = 895;  // fuel pump switch, 0 off, 1 on
}  // namespace token

namespace event {
constexpr std::uint32_t ToggleStrobeLights = 65560;  // strobe lights on/off
constexpr std::uint32_t ToggleGear = 65570;  // landing gear up/down
constexpr std::uint32_t ToggleDeIce = 65571;  // de-ice system on/off
constexpr std::uint32_t ToggleApMaster = 65580;  // autopilot master on/off
constexpr std::uint32_t ResetAltimeter = 65584;  // altimeter reset
constexpr std::uint32_t ApplyWheelBrakes = 65588;  // apply the wheel brakes
constexpr std::uint32_t SetNav1Course = 65716;  // set the course of navigation receiver 1 to the value (0 to 359)
constexpr std::uint32_t SetNav2Course = 65717;  // set the course of navigation receiver 2 to the value (0 to 359)
constexpr std::uint32_t ToggleApApproachHold = 65724;  // approach hold on/off
constexpr std::uint32_t ToggleApHeadingHold = 65725;  // heading hold on/off
constexpr std::uint32_t ToggleApAltitudeHold = 65726;  // altitude hold on/off
constexpr std::uint32_t ToggleApWingLeveler = 65727;  // wing leveller on/off
constexpr std::uint32_t ToggleApBackCourseHold = 65728;  // back-course hold on/off
constexpr std::uint32_t ToggleApNavHold = 65729;  // NAV hold on/off
constexpr std::uint32_t ToggleLandingLights = 65751;  // landing lights on/off
constexpr std::uint32_t ToggleParkingBrake = 65752;  // parking brake set/release
constexpr std::uint32_t IncreaseFlaps = 65758;  // flaps one step out
constexpr std::uint32_t DecreaseFlaps = 65759;  // flaps one step in
constexpr std::uint32_t SetSpeedBrakePosition = 65786;  // set the speed brake to the value (0, 4000, 8000, 12000 or 16384)
constexpr std::uint32_t ToggleNav1Audio = 65842;  // NAV 1 audio on/off
constexpr std::uint32_t ToggleNav2Audio = 65843;  // NAV 2 audio on/off
constexpr std::uint32_t ToggleDmeAudio = 65844;  // DME audio on/off
constexpr std::uint32_t ToggleAdfAudio = 65846;  // ADF audio on/off
constexpr std::uint32_t TogglePitotHeat = 65858;  // pitot heat on/off
constexpr std::uint32_t ToggleAutoThrottleArm = 65860;  // auto-throttle arm/disarm (one id for both ways)
constexpr std::uint32_t ToggleToGa = 65861;  // take-off / go-around on/off (one id for both ways)
constexpr std::uint32_t IncreaseAltimeterSetting = 65883;  // altimeter setting up
constexpr std::uint32_t DecreaseAltimeterSetting = 65884;  // altimeter setting down
constexpr std::uint32_t IncreaseApSelectedAltitude = 65892;  // selected altitude up
constexpr std::uint32_t DecreaseApSelectedAltitude = 65893;  // selected altitude down
constexpr std::uint32_t IncreaseApSelectedVerticalSpeed = 65894;  // selected vertical speed up
constexpr std::uint32_t DecreaseApSelectedVerticalSpeed = 65895;  // selected vertical speed down
constexpr std::uint32_t IncreaseApSelectedAirspeed = 65896;  // selected airspeed up
constexpr std::uint32_t DecreaseApSelectedAirspeed = 65897;  // selected airspeed down
constexpr std::uint32_t SetAutoCoordinationOff = 65952;  // auto-coordination off
constexpr std::uint32_t SetAutoCoordinationOn = 65953;  // auto-coordination on
constexpr std::uint32_t SetSelectedHeading = 66042;  // set the selected heading to the value (0 to 359)
constexpr std::uint32_t IncreaseSpeedBrake = 66064;  // speed brake one step out
constexpr std::uint32_t DecreaseSpeedBrake = 66065;  // speed brake one step in
constexpr std::uint32_t ToggleApVerticalSpeedHold = 66100;  // vertical-speed hold on/off
constexpr std::uint32_t ToggleRotatingBeacon = 66239;  // rotating beacon on/off
constexpr std::uint32_t ToggleStandbyVacuum = 66290;  // standby vacuum on/off
constexpr std::uint32_t ToggleAvionicsMaster = 66293;  // avionics master on/off
constexpr std::uint32_t ToggleApAirspeedHold = 66353;  // airspeed hold on/off
constexpr std::uint32_t ToggleGpsNavSource = 66375;  // navigation source GPS/NAV
constexpr std::uint32_t ToggleNavLights = 66379;  // navigation lights on/off
constexpr std::uint32_t ToggleCom1Audio = 66463;  // COM 1 audio on/off
constexpr std::uint32_t ToggleCom2Audio = 66464;  // COM 2 audio on/off
constexpr std::uint32_t ToggleBothReceive = 66465;  // both COM receivers on/off
constexpr std::uint32_t ToggleMarkerAudio = 66477;  // marker audio on/off
constexpr std::uint32_t ToggleFuelPump = 66493;  // fuel pump switch toggle (sent to switch it off)
}  // namespace event

}  // namespace frame
