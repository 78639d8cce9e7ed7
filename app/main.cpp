#include "app/application.h"
#include "app/program.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    return Program::run();
}
