// What the standard library does when it fails, replaced in the executable
// by the plainest equivalent: the program ends at once. Nothing in the
// installer catches these failures, so they ended it before too; the library's
// own versions would bring the C++ name demangler and the exception classes
// that carry a message, with their string implementation, into the image
// (some 120 KB with their unwind tables). Linked as an object file, these
// definitions come before the library's and keep its versions out.
//
// The limit this sets: the library defines all of its __throw_* functions in
// one object, so code that calls one not defined here (std::stoi's
// __throw_invalid_argument, say) pulls that object in and the link fails with
// multiple definitions. Add the function here, ending the program, or keep
// the call out of the installer.
#include <cxxabi.h>

#include <cstdlib>
#include <new>

namespace __gnu_cxx {
// An uncaught exception would be named on a console that a windowed program
// does not have.
void __verbose_terminate_handler() { std::abort(); }
}  // namespace __gnu_cxx

namespace std {
void __throw_bad_alloc() { std::abort(); }
void __throw_bad_array_new_length() { std::abort(); }
void __throw_length_error(const char*) { std::abort(); }
void __throw_logic_error(const char*) { std::abort(); }
void __throw_out_of_range_fmt(const char*, ...) { std::abort(); }
}  // namespace std
