#pragma once
// Which label names which edit box: the rule of NameByLabels over rectangles alone. Private to
// platform/a11y.
#include <QRect>
#include <vector>

namespace Sorvel::Accessibility {

// For each of Targets, the index in Labels of the label that names it, or -1: the nearest label
// right above it that overlaps its columns, else the nearest right before it that overlaps its
// rows, no further away than the target is tall; of two as near, the first. Labels are indexed
// by where they stand, so each target weighs only the labels near it.
std::vector<int> MatchLabels(const std::vector<QRect>& Labels, const std::vector<QRect>& Targets);

}  // namespace Sorvel::Accessibility
