#!/bin/sh
# Photographs each mission's place for its card on the mission map, with the game's renderer, into
# assets/Missions/Maps1 (the picture N is the one that a mission's SpriteNo N names). Run it from
# the repository after the art is baked, when a place changes:
#
#   scripts/shoot-mission-cards.sh [build]
#
# A pose is x,y,z,pitch,yaw in metres and degrees, or a marker of the place and a yaw.
set -eu
build=${1:-build}
out=assets/Missions/Maps1
mkdir -p "$out"

shoot() {
  number=$1 place=$2 pose=$3
  shift 3
  SDL_VIDEODRIVER=offscreen "$build/bin/contact-sheet" --cell 512x288 -o "$out/$number.jpg" \
    place "Places/$place" --pose "$pose" "$@" > /dev/null
}

# Chapter 1: the jungle, the mountain path and its tunnel, the walled town.
shoot 0 JungleDay -10,11,32,23,175
shoot 1 JungleDay StockadeCover6,190
shoot 2 Mountain Cover2,9
shoot 3 Mountain Cover12,-113
shoot 4 Tunnel 10.5,2.1,-20.2,16,118 --add Props/Crate,13.5,0.45,-22,20 --add Props/Bomb,13.5,1.4,-22,20
shoot 5 Tunnel 34.5,2.2,35.5,4,235
shoot 6 JungleNight TentCampCover2,180
shoot 7 JungleNight 30,11,-26,11,-48
shoot 8 JungleNight Road5,90
shoot 9 CompoundNight -2,13,5,18,-49
shoot 10 CompoundDay 6,10,-47,15,-9
shoot 11 CompoundDay -47,10,-28,18,59
shoot 12 Mountain Cover10,-120
shoot 13 Mountain Cover8,-85
shoot 14 Tunnel -32.5,2.2,10,3,-5
shoot 15 JungleDay StockadeCover5,20
shoot 16 JungleNight StockadeCover0,220
shoot 17 CompoundNight 5,11,17,22,75
shoot 18 CompoundNight -23,10,34,17,146
shoot 19 Tunnel 5,2.6,-2,10,-45 --add Props/Package,-5.5,0.8,2,0
shoot 20 Tunnel 8.5,2.0,-20.5,8,105 --add Props/RadioSet,14.8,0.5,-23.5,270
shoot 21 Mountain Cover16,-33
shoot 22 Mountain Cover13,90
shoot 23 Mountain Cover0,-31

# Chapter 2: the sea port by day, then by night.
shoot 24 PortDay 34,15,27,19,-128
shoot 25 PortDay 8,15,27,19,-120
shoot 26 PortDay -38,15,27,23,-141
shoot 27 PortDay 63,7,-38,8,-41
shoot 28 PortDay -71,4,-13,-4,57
shoot 29 PortDay 72,4,14,-2,-76
shoot 30 PortDay -56,7,-37,7,51
shoot 31 PortNight 34,15,27,20,157
shoot 32 PortNight 60,4,-30,5,-45 --add Props/Truck,52,0,-20,-40
shoot 33 PortNight 8,15,27,15,-149
shoot 34 PortNight -38,15,27,16,134
shoot 35 PortNight 72,4,-10,4,-60 --add Props/Pickup,64,0,-4,-60

# Chapter 3: the endless missions.
shoot 36 JungleDay RuinsCover0,270
shoot 37 JungleNight -10,10,30,22,175
shoot 38 PortDay -12,4,-39,-2,26
shoot 39 PortNight -44,4,-36,-4,13
