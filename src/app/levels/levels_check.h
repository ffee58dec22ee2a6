#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace levels {

// `swivel levels check FILE... [--runs N] [--seed S] [--level N] [--jobs J]`: each file read and
// checked as the game reads it, held to the fairness rules (the shape rules too when it is a
// generated layout), then raced by the autopilot in every style, N times each (the races
// `swivel sim` plays, in the level's place: the number in a levelNN.json name, else --level)
// and held to the contract. A whole numbered set (level01.json on, without a gap) is held to the
// set's rules and the casual curve besides. 0 when every file meets all of it, 1 when one does
// not, 2 for a bad command line.
int RunCheck(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
             bool terminal);

}  // namespace levels
