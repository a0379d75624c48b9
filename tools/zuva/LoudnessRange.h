#pragma once
// Loudness range after EBU Tech 3342: the spread between the 10th and 95th percentiles of the
// short-term loudness, read at least 10 times a second, once values below -70 LUFS and values more
// than 20 LU below their energy mean have been set aside.

#include <vector>

namespace zuva {

// LU; 0 when no value passes the gates. `shortTerm` holds LUFS values of full 3 s windows.
double loudness_range(std::vector<double> shortTerm);

}  // namespace zuva
