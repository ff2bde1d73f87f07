import type { PageExecutor } from '../curve/curvesCore';
import { markMemory } from './memoryMarks';

// What a worker runs: its own instance of the core from the script the one
// file carries, one pass at a time, each answer posted back.
function workerMain(): void {
  type Worker = { run(task: object): object | null };
  type Core = { PointWorker: new () => Worker; HEAP8: Int8Array };
  const factory = (self as unknown as { createKolvaneCore: () => Promise<Core> }).createKolvaneCore;
  const ready = factory().then((core) => ({ core, worker: new core.PointWorker() }));
  self.onmessage = async (message: MessageEvent) => {
    const { core, worker } = await ready;
    const outcome = worker.run(message.data);
    self.postMessage({ outcome, memoryBytes: core.HEAP8.length });
  };
}

export type Answer = (outcome: object) => void;

// The sweep queue's executor on Web Workers started from a Blob URL, each
// with an instance of its own. A cancel ends every worker at once and starts
// new ones, so that no pass goes on and no answer of one comes back.
export class WorkerPool implements PageExecutor {
  private readonly url: string;
  private workers: Worker[] = [];

  constructor(
    coreScript: string,
    readonly size: number,
    private readonly answer: Answer,
  ) {
    const source = `${coreScript}\n;self.createKolvaneCore = createKolvaneCore;\n(${workerMain.toString()})();\n`;
    this.url = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.start();
  }

  run(task: object): void {
    const index = (task as { worker: number }).worker;
    this.workers[index]?.postMessage(task);
  }

  cancel(): void {
    for (const worker of this.workers) worker.terminate();
    this.start();
  }

  private start(): void {
    this.workers = Array.from({ length: this.size }, (_, index) => {
      const worker = new Worker(this.url);
      worker.onmessage = (message: MessageEvent) => {
        if (!this.workers.includes(worker)) return;
        const { outcome, memoryBytes } = message.data as { outcome: object; memoryBytes: number };
        markMemory(`kolvane-worker-memory-${index}`, memoryBytes);
        this.answer(outcome);
      };
      return worker;
    });
  }
}
