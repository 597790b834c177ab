#include "SearchApp.h"

int main(int, char** argv) {
    // Arguments are ignored: only the program name reaches the application.
    int argc = argv[0] ? 1 : 0;
    char* args[] = {argv[0], nullptr};
    CSearchApp app(argc, args);
    return app.InitInstance();
}
