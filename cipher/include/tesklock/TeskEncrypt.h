#pragma once
// The cipher control. Filled in by the cipher library work.
