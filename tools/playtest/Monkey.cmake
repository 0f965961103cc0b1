# A short run of random input at the menus and the missions, on fixed seeds.
foreach(seed 2 6)
  add_test(NAME Monkey.Seed${seed} COMMAND playtest monkey --seed ${seed} --minutes 3)
  set_tests_properties(Monkey.Seed${seed} PROPERTIES LABELS monkey TIMEOUT 600)
endforeach()
