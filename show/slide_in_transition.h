#pragma once
// Brings the next character on from the right: its picture slides in until it meets the
// current one, then pushes it to the left until the new picture stands near the middle.

void SlideInTransition();
