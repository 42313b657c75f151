// Every simulator token and event id the gauges and the stand-in host know by name: one row
// each, with its number and what its value means (unit and scale). frame/tokens.h makes the
// constants of these rows; the host's scenario reader and its format page read the same rows,
// so that a name, its number and its meaning are written once.
//
// A row is X(Name, number, "meaning"). Every token a module reads and every event a module
// sends has a row; a token a module carries but never reads (its record is refreshed and no
// callback looks at it) is written by number in that module and is not listed here.
#pragma once

// Each user passes its own macro as X, and the rows expand one after another with no separator, so
// X must supply its own semicolon, as tokens.h does. There a row becomes a constexpr number,
// usable as a template argument; a repeated name fails to compile, a repeated number does not. The
// meaning text is dropped, so no scale is applied for the reader: a LimitAirspeed of 25600 is
// 25600 × 0.0078125 = 200 knots. Similar names can differ in unit: a 10 m/s climb is 2560 in
// VerticalSpeedRaw, about 32.8 in VerticalSpeed. Every row but the last needs its backslash, and a
// // comment inside would swallow the rows after it.
#define FRAME_TOKEN_LIST(X) \
    X(GroundElevation, 2, "ground elevation under the aircraft; metres × 256 (the radar altimeter divides by 256)") \
    X(StrobeLightsSwitch, 11, "strobe lights switch, 0 off, 1 on") \
    X(PitotHeatSwitch, 13, "pitot heat switch, 0 off, 1 on") \
    X(LandingLightsSwitch, 14, "landing lights switch, 0 off, 1 on") \
    X(RelativeBearing1Valid, 20, "bearing pointer 1 has a signal; 0 none") \
    X(Dme1Distance, 31, "DME 1 distance, nautical miles; negative: no distance") \
    X(Dme2Distance, 35, "DME 2 distance, nautical miles; negative: no distance") \
    X(RelativeBearing1, 39, "bearing pointer 1: bearing relative to the nose, degrees clockwise") \
    X(LateralDeviation, 40, "lateral (course) deviation, -127 to 127") \
    X(VerticalDeviation, 41, "vertical (glide-path) deviation, -127 to 127") \
    X(Nav1Course, 45, "course set on navigation receiver 1, degrees") \
    X(Nav1Signal, 49, "navigation receiver 1 signal; below 10: no usable signal") \
    X(Nav2Course, 54, "course set on navigation receiver 2, degrees") \
    X(RelativeBearing2Valid, 58, "bearing pointer 2 has a signal; 0 none") \
    X(RelativeBearing2, 59, "bearing pointer 2: bearing relative to the nose, degrees clockwise") \
    X(OnGround, 60, "aircraft on the ground; exactly 1.0 on the ground") \
    X(IndicatedAirspeed, 61, "indicated airspeed, knots") \
    X(LimitAirspeed, 63, "speed of the airspeed indicator's red pointer; knots × 128 (multiplied by 0.0078125)") \
    X(MachNumber, 64, "Mach number × 20312.5 (divided by 20312.5)") \
    X(VerticalSpeedRaw, 65, "vertical speed; metres per second × 256") \
    X(StallWarning, 67, "stall-warning flag; 1 warning") \
    X(OverspeedWarning, 68, "overspeed-warning flag; 1 warning") \
    X(SlipBall, 69, "slip-ball position, -127 to 127") \
    X(HudRateCaret, 70, "the head-up display's lower caret: 0.075 pixel a unit sideways from the middle of its scale, held at -1000 and 1000") \
    X(Altitude, 73, "aircraft altitude, metres") \
    X(IndicatedAltitude, 74, "altimeter altitude, feet") \
    X(AltimeterSettingMb, 75, "altimeter setting, millibars") \
    X(AltimeterSettingInHg, 76, "altimeter setting, inches of mercury") \
    X(PitchAttitude, 78, "pitch attitude, degrees, nose up negative") \
    X(BankAttitude, 80, "bank attitude, degrees") \
    X(Heading, 81, "aircraft heading, degrees") \
    X(SteeringReference, 84, "the bearing the navigation display's steering marker is measured from, degrees: the marker shows `WaypointBearing` less this, held within 5 either way") \
    X(ReferenceHeading, 86, "the heading the HSI's short pointer and the ambient display's wind arrow are drawn against, degrees: the pointer stands at minus this, the arrow at `WindDirection` less this") \
    X(ApMaster, 103, "autopilot master engaged, 0 or 1") \
    X(ApWingLeveler, 104, "autopilot wing leveller active, 0 or 1") \
    X(ApNavHold, 105, "autopilot NAV hold active, 0 or 1") \
    X(ApHeadingHold, 106, "autopilot heading hold active, 0 or 1") \
    X(SelectedHeading, 107, "heading selected with the heading knob, degrees") \
    X(ApAltitudeHold, 108, "autopilot altitude hold active, 0 or 1") \
    X(ApSelectedAltitude, 109, "autopilot selected altitude, feet") \
    X(ApApproachHold, 112, "autopilot approach hold active, 0 or 1") \
    X(ApBackCourseHold, 113, "autopilot back-course hold active, 0 or 1") \
    X(ApAirspeedHold, 115, "autopilot airspeed hold active, 0 or 1") \
    X(ApSelectedAirspeed, 116, "autopilot selected airspeed, knots") \
    X(ApVerticalSpeedHold, 119, "autopilot vertical-speed hold active, 0 or 1") \
    X(ApSelectedVerticalSpeed, 120, "autopilot selected vertical speed, shown as delivered") \
    X(AutoThrottleArmed, 123, "auto-throttle armed, 0 or 1") \
    X(ToGaActive, 124, "take-off / go-around mode active, 0 or 1") \
    X(EngineSpeedRaw, 156, "engine speed, raw; 16340 is 100 percent (the head-up display's percent readout)") \
    X(Failure273, 273, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure274, 274, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure275, 275, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure276, 276, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure277, 277, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure278, 278, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure279, 279, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure280, 280, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure281, 281, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure282, 282, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure283, 283, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure284, 284, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure285, 285, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure286, 286, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure287, 287, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(Failure288, 288, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(FuselageTankLevel, 289, "fuselage tank level; 8388608 = full") \
    X(FuselageTankCapacity, 290, "fuselage tank capacity, US gallons") \
    X(LeftTipTankLevel, 291, "left tip tank level; 8388608 = full") \
    X(LeftTipTankCapacity, 292, "left tip tank capacity, US gallons") \
    X(LeftPylonTankLevel, 293, "left pylon tank level; 8388608 = full") \
    X(LeftPylonTankCapacity, 294, "left pylon tank capacity, US gallons") \
    X(RightTipTankLevel, 297, "right tip tank level; 8388608 = full") \
    X(RightTipTankCapacity, 298, "right tip tank capacity, US gallons") \
    X(RightPylonTankLevel, 299, "right pylon tank level; 8388608 = full") \
    X(RightPylonTankCapacity, 300, "right pylon tank capacity, US gallons") \
    X(CenterTankQuantity, 305, "centre tank quantity, US gallons") \
    X(StickLateral, 313, "control stick, sideways, raw, -16383 to 16383: the head-up display's cross moves 37 pixels at full deflection") \
    X(StickLongitudinal, 317, "control stick, fore and aft, raw, -16383 to 16383: the head-up display's cross moves 37.5 pixels at full deflection") \
    X(WheelBrakePosition, 321, "wheel brake position, raw (up to 16383)") \
    X(ParkingBrakePosition, 323, "parking brake position, raw; above 0 set") \
    X(SpeedBrakePosition, 327, "speed brake position, raw, 0 to 16384") \
    X(FlapsPosition, 329, "flaps position, raw; above 0 extended") \
    X(GearPosition, 332, "landing-gear position: 0 up, 16383 down and locked, between moving") \
    X(OutsideAirTemperature, 341, "outside air temperature, degrees Celsius") \
    X(BarometricPressure, 342, "barometric pressure; 1/16 millibar (multiplied by 0.0625)") \
    X(WindSpeed, 343, "wind speed, knots") \
    X(WindDirection, 344, "wind direction, degrees") \
    X(AngleOfAttack, 349, "angle of attack, raw; 32767 full scale") \
    X(LoadFactor, 351, "load factor; g × 624") \
    X(SuctionPressure, 353, "suction pressure, no unit shown (the oxygen dial shows half of it)") \
    X(EltCutOffSystem, 363, "a system the ELT lever cuts off: while the lever is OFF and this is not 0, the lever sends `EltSystemCutOff` at every update") \
    X(RotatingBeaconSwitch, 368, "rotating beacon switch, 0 off, 1 on") \
    X(HudDiamondY, 551, "the head-up display's diamond, up and down in its window, which spans 23.76 to -14.92; above 25 the diamond hides, and from 25 up the true-airspeed readout shows") \
    X(HudDiamondX, 552, "the head-up display's diamond, sideways in its window, which spans -14.84 to 14.84") \
    X(VerticalSpeed, 556, "vertical speed, feet per second") \
    X(OilPressure, 562, "oil pressure, pounds per square foot") \
    X(IgnitionState, 563, "ignition state, 0 or 1") \
    X(EngineFailed, 564, "engine failed; exactly 1.0 failed") \
    X(ExhaustGasTemperature, 567, "exhaust gas temperature source; the dial shows the value less 600") \
    X(ElapsedTime, 607, "elapsed running time, seconds") \
    X(RadarAltitude, 614, "height above the ground, metres (the head-up display shows feet: × 3.281, less 4; hidden above 2500 ft)") \
    X(NavLightsSwitch, 619, "navigation lights switch, 0 off, 1 on") \
    X(TurbineRpm, 626, "turbine speed, percent") \
    X(FuelFlow, 638, "fuel flow, pounds per hour") \
    X(BatteryLoad, 751, "battery load current, amperes") \
    X(BatteryVoltage, 752, "battery voltage, volts") \
    X(MainBusVoltage, 753, "main electrical bus voltage, volts; exactly 0.0 no power") \
    X(BatteryOnline, 759, "battery on line; 0 off: the BATT LOAD lamp is red while it is exactly 0, and the ELT lever while OFF sends `EltBatteryCutOff` at every update while it is above 0") \
    X(GeneratorOnline, 761, "generator on line; 0 off") \
    X(AvionicsMaster, 773, "avionics master switch, 0 off, 1 on") \
    X(StandbyVacuumSwitch, 778, "standby vacuum switch, 0 off, 1 on") \
    X(TotalFuelWeight, 791, "total fuel quantity, pounds") \
    X(FlightDirectorActive, 792, "flight director on; exactly 1.0 on") \
    X(FlightDirectorPitch, 793, "flight director pitch command, degrees") \
    X(FlightDirectorBank, 794, "flight director bank command, degrees") \
    X(WarningAltitude, 829, "altitude compared by the altitude warning lamp, metres") \
    X(TrueAirspeed, 832, "true airspeed, metres per second") \
    X(WaypointDistance, 835, "distance to the active waypoint, metres") \
    X(GpsBearing, 836, "bearing from the GPS, radians (the head-up display's navigation bearing, × 57.2957 into degrees, while `GpsDrivesNav` is exactly 1)") \
    X(WaypointBearing, 846, "bearing to the active waypoint, degrees") \
    X(GpsDrivesNav, 848, "navigation source is the GPS (else the NAV radio), 0 or 1") \
    X(HudLateralDeviation, 849, "lateral deviation on the head-up display: its upright bar moves sideways, 77 pixels a unit") \
    X(HudVerticalDeviation, 850, "vertical deviation on the head-up display: its level bar moves up and down, 40 pixels a unit") \
    X(HudLateralDeviationShown, 851, "the head-up display's upright bar (`HudLateralDeviation`) is shown while this is exactly 1, else hidden") \
    X(HudVerticalDeviationShown, 852, "the head-up display's level bar (`HudVerticalDeviation`) is shown while this is exactly 1, else hidden") \
    X(NavBearing, 854, "bearing from the NAV radio, degrees (the head-up display's navigation bearing while `GpsDrivesNav` is not exactly 1)") \
    X(HeadingBug, 855, "heading of the bug marker on the compass card, degrees") \
    X(Com1AudioSelect, 874, "COM 1 audio selected, 0 or 1") \
    X(Com2AudioSelect, 875, "COM 2 audio selected, 0 or 1") \
    X(BothReceiveSelect, 876, "both COM receivers selected, 0 or 1") \
    X(Nav1AudioSelect, 877, "NAV 1 audio selected, 0 or 1") \
    X(Nav2AudioSelect, 878, "NAV 2 audio selected, 0 or 1") \
    X(DmeAudioSelect, 879, "DME audio selected, 0 or 1") \
    X(AdfAudioSelect, 880, "ADF audio selected, 0 or 1") \
    X(MarkerAudioSelect, 881, "marker audio selected, 0 or 1") \
    X(DeIceSwitch, 883, "de-ice system switch, 0 off, 1 on") \
    X(Failure887, 887, "a failure input of the MALFUNCTION lamp: any value but exactly 0 lights it") \
    X(FuelPump, 895, "fuel pump switch, 0 off, 1 on")

// Expands like the token rows but into its own namespace, so an event may share a token's name.
// Ids follow no sequence a caller could compute: salvo presses 1 to 7 are 66307, 66305, 66309,
// 66310, 66308, 66313, 66306, and the fuel quantity start events run 66327, 65955, 65956. Rows are
// sorted by number, not by sending order. A Toggle event carries no direction, so a sender that
// cares reads the matching token first: AUTO THRO sends ToggleToGa only when auto-throttle and
// TO/GA both read on. SetAutoCoordinationOn and SetAutoCoordinationOff name their direction, so
// repeating one asks for the same state again.
#define FRAME_EVENT_LIST(X) \
    X(ToggleStrobeLights, 65560, "strobe lights on/off") \
    X(ToggleGear, 65570, "landing gear up/down") \
    X(ToggleDeIce, 65571, "de-ice system on/off") \
    X(ToggleApMaster, 65580, "autopilot master on/off") \
    X(ResetAltimeter, 65584, "altimeter reset") \
    X(ApplyWheelBrakes, 65588, "apply the wheel brakes") \
    X(SalvoCaptionLeft, 65591, "the left half of the salvo jettison button's caption (cursor 2)") \
    X(FlapsDamaged, 65595, "flaps damaged: the FLAPS lamp sends it at every call once it has latched damage (flaps out above 200 kt)") \
    X(SteeringOff, 65612, "nose-wheel steering off: the STEER lamp sends it at every update on the ground above 90 kt") \
    X(TopArrowDecrease, 65662, "the attitude director's left top arrow, and the head-up display's area at the left end of the navigation bearing readout (cursor 2)") \
    X(TopArrowIncrease, 65663, "the attitude director's right top arrow, and the head-up display's area right of it (cursor 1)") \
    X(TakeOffTrimFirst, 65706, "the first of the take-off trim pair (the TK OFF TRIM lamp: a powered click, and every call on the ground with the gear state 0); the ALT HOLD push-button also sends it first when a click finds altitude hold on") \
    X(SetNav1Course, 65716, "set the course of navigation receiver 1 to the value (0 to 359)") \
    X(SetNav2Course, 65717, "set the course of navigation receiver 2 to the value (0 to 359)") \
    X(ToggleApApproachHold, 65724, "approach hold on/off") \
    X(ToggleApHeadingHold, 65725, "heading hold on/off") \
    X(ToggleApAltitudeHold, 65726, "altitude hold on/off") \
    X(ToggleApWingLeveler, 65727, "wing leveller on/off") \
    X(ToggleApBackCourseHold, 65728, "back-course hold on/off") \
    X(ToggleApNavHold, 65729, "NAV hold on/off") \
    X(SalvoCaptionRight, 65732, "the right half of the salvo jettison button's caption (cursor 1)") \
    X(ToggleLandingLights, 65751, "landing lights on/off") \
    X(ToggleParkingBrake, 65752, "parking brake set/release") \
    X(IncreaseFlaps, 65758, "flaps one step out") \
    X(DecreaseFlaps, 65759, "flaps one step in") \
    X(TakeOffTrimSecond, 65766, "the second of the take-off trim pair, straight after `TakeOffTrimFirst`") \
    X(SetSpeedBrakePosition, 65786, "set the speed brake to the value (0, 4000, 8000, 12000 or 16384)") \
    X(BeforeAutoThrottleArm, 65792, "sent straight before the `ToggleAutoThrottleArm` that arms the auto-throttle (AUTO THRO with the master off; IAS HOLD)") \
    X(ToggleNav1Audio, 65842, "NAV 1 audio on/off") \
    X(ToggleNav2Audio, 65843, "NAV 2 audio on/off") \
    X(ToggleDmeAudio, 65844, "DME audio on/off") \
    X(ToggleAdfAudio, 65846, "ADF audio on/off") \
    X(TogglePitotHeat, 65858, "pitot heat on/off") \
    X(ToggleAutoThrottleArm, 65860, "auto-throttle arm/disarm (one id for both ways)") \
    X(ToggleToGa, 65861, "take-off / go-around on/off (one id for both ways)") \
    X(HudClusterUp, 65862, "the head-up display's left cluster, above the centre (cursor 1)") \
    X(HudClusterDown, 65863, "the head-up display's left cluster, below the centre (cursor 2)") \
    X(HudClusterLeft, 65864, "the head-up display's left cluster, left of the centre (cursor 2)") \
    X(HudClusterRight, 65865, "the head-up display's left cluster, right of the centre (cursor 1)") \
    X(HudClusterCentre, 65866, "the head-up display's left cluster, its centre") \
    X(HudHeadingSetIncrease, 65879, "the head-up display's area right of the selected-heading readout's left end (cursor 1)") \
    X(HudHeadingSetDecrease, 65880, "the head-up display's area at the left end of the selected-heading readout (cursor 2)") \
    X(IncreaseAltimeterSetting, 65883, "altimeter setting up") \
    X(DecreaseAltimeterSetting, 65884, "altimeter setting down") \
    X(IncreaseApSelectedAltitude, 65892, "selected altitude up") \
    X(DecreaseApSelectedAltitude, 65893, "selected altitude down") \
    X(IncreaseApSelectedVerticalSpeed, 65894, "selected vertical speed up") \
    X(DecreaseApSelectedVerticalSpeed, 65895, "selected vertical speed down") \
    X(IncreaseApSelectedAirspeed, 65896, "selected airspeed up") \
    X(DecreaseApSelectedAirspeed, 65897, "selected airspeed down") \
    X(SetAutoCoordinationOff, 65952, "auto-coordination off") \
    X(SetAutoCoordinationOn, 65953, "auto-coordination on") \
    X(FuelQuantityStart2, 65955, "the second of the fuel quantity indicator's three start events") \
    X(FuelQuantityStart3, 65956, "the third of the fuel quantity indicator's three start events") \
    X(SetSelectedHeading, 66042, "set the selected heading to the value (0 to 359)") \
    X(IncreaseSpeedBrake, 66064, "speed brake one step out") \
    X(DecreaseSpeedBrake, 66065, "speed brake one step in") \
    X(GearDamaged, 66079, "gear damaged: the GEAR lamp sends it at every call once it has latched damage (down and locked above 180 kt)") \
    X(ToggleApVerticalSpeedHold, 66100, "vertical-speed hold on/off") \
    X(ToggleRotatingBeacon, 66239, "rotating beacon on/off") \
    X(EltBatteryCutOff, 66241, "the ELT lever, while OFF, at every update while `BatteryOnline` is above 0") \
    X(EltSystemCutOff, 66242, "the ELT lever, while OFF, at every update while `EltCutOffSystem` is not 0") \
    X(ToggleStandbyVacuum, 66290, "standby vacuum on/off") \
    X(ToggleAvionicsMaster, 66293, "avionics master on/off") \
    X(SalvoJettison2, 66305, "armed press 2 of the salvo jettison button") \
    X(SalvoJettison7, 66306, "armed press 7 of the salvo jettison button") \
    X(SalvoJettison1, 66307, "armed press 1 of the salvo jettison button (the first also lights the MALFUNCTION lamp)") \
    X(SalvoJettison5, 66308, "armed press 5 of the salvo jettison button") \
    X(SalvoJettison3, 66309, "armed press 3 of the salvo jettison button") \
    X(SalvoJettison4, 66310, "armed press 4 of the salvo jettison button") \
    X(SalvoJettison6, 66313, "armed press 6 of the salvo jettison button") \
    X(FuelQuantityStart1, 66327, "the first of the three events the fuel quantity indicator sends once per load, at its first start") \
    X(ToggleApAirspeedHold, 66353, "airspeed hold on/off") \
    X(ToggleGpsNavSource, 66375, "navigation source GPS/NAV") \
    X(EngineFailureSeen, 66378, "the ENG FAIL lamp sends it once per load, at the first call that sees `EngineFailed` exactly 1") \
    X(ToggleNavLights, 66379, "navigation lights on/off") \
    X(ToggleCom1Audio, 66463, "COM 1 audio on/off") \
    X(ToggleCom2Audio, 66464, "COM 2 audio on/off") \
    X(ToggleBothReceive, 66465, "both COM receivers on/off") \
    X(ToggleMarkerAudio, 66477, "marker audio on/off") \
    X(ToggleFuelPump, 66493, "fuel pump switch toggle (sent to switch it off)") \
    X(AltitudeAboveLimit, 66531, "the ALT WARN lamp sends it at every call while `WarningAltitude` is above 46000 ft")
