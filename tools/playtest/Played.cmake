# The missions that the bot must win, one a line.
set(won
  0
  1
  2
  3
  4
  5
  6
  7
  8
  9
  10
  11
  12
  13
  14
  15
  16
  17
  18
  19
  20
  21
  22
  23
  24
  25
  26
  27
  28
  29
  30
  31
  32
  33
  34
  35
  36
  37
  38
  39
  40
)

# The ways to lose, each as "how:mission".
set(lost
  death:1
  bomb:5
  ward:8
  boss:10
  hostage:15
  hostage:18
  countdown:21
  ward:28
)

function(add_played name)
  add_test(NAME Played.${name} COMMAND ${ARGN})
  set_tests_properties(Played.${name} PROPERTIES LABELS missions-played TIMEOUT 900)
endfunction()

foreach(mission ${won})
  add_played(Mission${mission} playtest mission ${mission})
endforeach()

foreach(entry ${lost})
  string(REPLACE ":" ";" entry ${entry})
  list(GET entry 0 how)
  list(GET entry 1 mission)
  add_played(Lose.${how}.Mission${mission} playtest mission ${mission} --lose ${how})
endforeach()

add_played(SameSeedSameLine sh -c
  "first=$(\"$0\" mission 1 --seed 7 | tail -n 1) && test -n \"$first\" && test \"$first\" = \"$(\"$0\" mission 1 --seed 7 | tail -n 1)\""
  $<TARGET_FILE:playtest>)

# From a first start to the ending, with restarts on the way, then Legendary and endless.
add_test(NAME Played.Campaign COMMAND playtest campaign --seed 3)
set_tests_properties(Played.Campaign PROPERTIES LABELS missions-played TIMEOUT 7200)
