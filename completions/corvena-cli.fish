# fish completion for corvena-cli: its options, their values, and paths (fish's default).

set -l no_action "not __fish_seen_argument -l trash -l link -l clone -l delete"

complete -c corvena-cli -l fast -d 'Equal size and sampled CRC-32 suffice, no byte comparison'
complete -c corvena-cli -l include-empty -d 'Also list every empty file'
complete -c corvena-cli -l format -x -a 'text tsv csv json' -d 'How records are written'
complete -c corvena-cli -l report -x -a 'records folders' -d 'The records, or where the wasted space lies'
complete -c corvena-cli -s 0 -l null -d 'Write only the duplicates\' paths, each ended by NUL'
complete -c corvena-cli -l exclude -x -d 'Leave out names matching a shell glob'
complete -c corvena-cli -l min-size -x -d 'Leave out smaller files (bytes, or with K, M, G or T)'
complete -c corvena-cli -l max-size -x -d 'Leave out larger files (bytes, or with K, M, G or T)'
complete -c corvena-cli -l trash -n $no_action -d 'Move every duplicate to the trash'
complete -c corvena-cli -l link -n $no_action -d 'Replace every duplicate with a hard link'
complete -c corvena-cli -l clone -n $no_action -d 'Replace every duplicate with a clone'
complete -c corvena-cli -l delete -n $no_action -d 'Delete every duplicate'
complete -c corvena-cli -l dry-run -d 'Tell what the action would do, changing nothing'
complete -c corvena-cli -l keep -x -a 'first oldest newest shortest longest' -d 'Which copy of each group is kept'
complete -c corvena-cli -l keep-below -x -a '(__fish_complete_directories)' -d 'Keep a copy below this folder'
complete -c corvena-cli -l protect -x -a '(__fish_complete_directories)' -d 'Never remove or replace files below this folder'
complete -c corvena-cli -l from -r -F -d 'List or act on saved results instead of searching'
complete -c corvena-cli -s h -l help -d 'Show the usage and exit'
complete -c corvena-cli -l version -d 'Show the version and exit'
